// The skeleton half of the loader: bones, slots, constraints, skins and their attachments, events.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

constexpr std::size_t max_bones = 2048;
constexpr std::size_t max_slots = 2048;
constexpr std::size_t max_constraints = 2048;
constexpr std::size_t max_skins = 4096;
constexpr std::size_t max_attachments = 65536;
constexpr std::size_t max_events = 10000;
constexpr int max_vertices = 65535;
constexpr double pi = 3.14159265358979323846;

const char* type_name(const Json& j) {
    return j.type_name();
}

Inherit inherit_named(const std::string& s, const std::string& where) {
    if (s == "normal") return Inherit::Normal;
    if (s == "onlyTranslation") return Inherit::OnlyTranslation;
    if (s == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (s == "noScale") return Inherit::NoScale;
    if (s == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    fail(where + ": unknown inherit mode \"" + s + "\"");
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void fail(std::string message) {
    throw LoadFailure{std::move(message)};
}

double number(const Json& object, const char* key, double fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v)) fail(where + ": \"" + key + "\" is not a finite number");
    return v;
}

int integer(const Json& object, const char* key, int fallback, const std::string& where) {
    const double v = number(object, key, fallback, where);
    if (v < -2147483647.0 || v > 2147483647.0 || v != std::floor(v))
        fail(where + ": \"" + key + "\" is not a whole number in range");
    return static_cast<int>(v);
}

bool boolean(const Json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean())
        fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a boolean");
    return it->get<bool>();
}

std::string text(const Json& object, const char* key, const std::string& fallback,
                 const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a string");
    return it->get<std::string>();
}

const Json* array_member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a list");
    return &*it;
}

const Json* object_member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object())
        fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not an object");
    return &*it;
}

Rgba color(const Json& object, const char* key, const Rgba& fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) fail(where + ": \"" + key + "\" is not a colour");
    const std::string s = it->get<std::string>();
    if (s.size() != 6 && s.size() != 8) fail(where + ": bad colour \"" + s + "\"");
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = hex_digit(s[2 * i]), lo = hex_digit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) fail(where + ": bad colour \"" + s + "\"");
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

void SkeletonLoader::note(const std::string& what) {
    if (std::find(notes_.begin(), notes_.end(), what) == notes_.end()) notes_.push_back(what);
}

int SkeletonLoader::bone_named(const std::string& name, const std::string& where) const {
    const int i = data_.find_bone(name);
    if (i < 0) fail(where + ": no bone \"" + name + "\"");
    return i;
}

int SkeletonLoader::slot_named(const std::string& name, const std::string& where) const {
    const int i = data_.find_slot(name);
    if (i < 0) fail(where + ": no slot \"" + name + "\"");
    return i;
}

void SkeletonLoader::read(const Json& root) {
    if (!root.is_object()) fail("the file is not a JSON object");
    if (const Json* skel = object_member(root, "skeleton", "skeleton")) {
        const std::string version = text(*skel, "spine", "", "skeleton");
        if (!version.empty() && version.rfind("4.0", 0) != 0 && version.rfind("4.1", 0) != 0 &&
            version.rfind("4.2", 0) != 0)
            fail("unsupported Spine version " + version + " (4.0 to 4.2 are read)");
    }
    read_bones(root);
    read_slots(root);
    read_constraints(root);
    read_skins(root);
    read_events(root);
    read_animations(root);
    finish();
}

void SkeletonLoader::read_bones(const Json& root) {
    const Json* bones = array_member(root, "bones", "bones");
    if (!bones || bones->empty()) fail("the skeleton has no bones");
    if (bones->size() > max_bones) fail("too many bones");
    for (const Json& b : *bones) {
        const std::string at = "bone " + std::to_string(data_.bones.size());
        if (!b.is_object()) fail(at + ": not an object");
        BoneData bone;
        bone.name = text(b, "name", "", at);
        if (bone.name.empty()) fail(at + ": no name");
        const std::string where = "bone \"" + bone.name + "\"";
        if (data_.find_bone(bone.name) >= 0) fail(where + ": defined twice");
        const std::string parent = text(b, "parent", "", where);
        if (!parent.empty()) {
            // Parents come before their children; anything else is a cycle or a missing bone.
            bone.parent = data_.find_bone(parent);
            if (bone.parent < 0)
                fail(where + ": parent \"" + parent + "\" is not a bone defined before it");
        } else if (!data_.bones.empty()) {
            fail(where + ": only the first bone may be without a parent");
        }
        bone.length = number(b, "length", 0, where);
        BoneLocal& l = bone.setup;
        l.x = number(b, "x", 0, where);
        l.y = number(b, "y", 0, where);
        l.rotation = number(b, "rotation", 0, where);
        l.scale_x = number(b, "scaleX", 1, where);
        l.scale_y = number(b, "scaleY", 1, where);
        l.shear_x = number(b, "shearX", 0, where);
        l.shear_y = number(b, "shearY", 0, where);
        // "transform" until 4.1, "inherit" from 4.2.
        l.inherit =
            inherit_named(text(b, "inherit", text(b, "transform", "normal", where), where), where);
        bone.skin_required = boolean(b, "skin", false, where);
        data_.bones.push_back(std::move(bone));
    }
}

void SkeletonLoader::read_slots(const Json& root) {
    const Json* slots = array_member(root, "slots", "slots");
    if (!slots) return;
    if (slots->size() > max_slots) fail("too many slots");
    for (const Json& s : *slots) {
        const std::string at = "slot " + std::to_string(data_.slots.size());
        if (!s.is_object()) fail(at + ": not an object");
        SlotData slot;
        slot.name = text(s, "name", "", at);
        if (slot.name.empty()) fail(at + ": no name");
        const std::string where = "slot \"" + slot.name + "\"";
        if (data_.find_slot(slot.name) >= 0) fail(where + ": defined twice");
        slot.bone = bone_named(text(s, "bone", "", where), where);
        slot.color = color(s, "color", {}, where);
        if (s.contains("dark")) note("two-colour tints (their dark colour)");
        auto att = s.find("attachment");
        if (att != s.end() && !att->is_null()) slot.attachment = text(s, "attachment", "", where);
        const std::string blend = text(s, "blend", "normal", where);
        if (blend == "normal")
            slot.blend = SlotBlend::Normal;
        else if (blend == "additive")
            slot.blend = SlotBlend::Additive;
        else if (blend == "multiply")
            slot.blend = SlotBlend::Multiply;
        else if (blend == "screen")
            slot.blend = SlotBlend::Screen;
        else
            fail(where + ": unknown blend mode \"" + blend + "\"");
        data_.slots.push_back(std::move(slot));
    }
}

void SkeletonLoader::read_constraints(const Json& root) {
    auto bone_list = [&](const Json& c, const std::string& where) {
        const Json* names = array_member(c, "bones", where);
        if (!names || names->empty()) fail(where + ": no bones");
        if (names->size() > max_bones) fail(where + ": too many bones");
        std::vector<int> out;
        for (const Json& n : *names) {
            if (!n.is_string()) fail(where + ": a bone name is not a string");
            out.push_back(bone_named(n.get<std::string>(), where));
        }
        return out;
    };
    if (const Json* list = array_member(root, "ik", "ik")) {
        if (list->size() > max_constraints) fail("too many IK constraints");
        for (const Json& c : *list) {
            if (!c.is_object()) fail("ik: a constraint is not an object");
            IkData ik;
            ik.name = text(c, "name", "", "ik");
            const std::string where = "ik \"" + ik.name + "\"";
            if (ik.name.empty() || data_.find_ik(ik.name) >= 0)
                fail(where + ": missing or repeated name");
            ik.order = integer(c, "order", 0, where);
            ik.skin_required = boolean(c, "skin", false, where);
            ik.bones = bone_list(c, where);
            if (ik.bones.size() > 2) fail(where + ": more than two bones");
            if (ik.bones.size() == 2 &&
                data_.bones[static_cast<std::size_t>(ik.bones[1])].parent != ik.bones[0])
                fail(where + ": the second bone must be a child of the first");
            ik.target = bone_named(text(c, "target", "", where), where);
            ik.mix = number(c, "mix", 1, where);
            ik.softness = number(c, "softness", 0, where);
            ik.bend_positive = boolean(c, "bendPositive", true, where);
            ik.compress = boolean(c, "compress", false, where);
            ik.stretch = boolean(c, "stretch", false, where);
            ik.uniform = boolean(c, "uniform", false, where);
            data_.ik.push_back(std::move(ik));
        }
    }
    if (const Json* list = array_member(root, "transform", "transform")) {
        if (list->size() > max_constraints) fail("too many transform constraints");
        for (const Json& c : *list) {
            if (!c.is_object()) fail("transform: a constraint is not an object");
            TransformData t;
            t.name = text(c, "name", "", "transform");
            const std::string where = "transform \"" + t.name + "\"";
            if (t.name.empty() || data_.find_transform(t.name) >= 0)
                fail(where + ": missing or repeated name");
            t.order = integer(c, "order", 0, where);
            t.skin_required = boolean(c, "skin", false, where);
            t.bones = bone_list(c, where);
            t.target = bone_named(text(c, "target", "", where), where);
            t.offset_rotation = number(c, "rotation", 0, where);
            t.offset_x = number(c, "x", 0, where);
            t.offset_y = number(c, "y", 0, where);
            t.offset_scale_x = number(c, "scaleX", 0, where);
            t.offset_scale_y = number(c, "scaleY", 0, where);
            t.offset_shear_y = number(c, "shearY", 0, where);
            t.mix[0] = number(c, "mixRotate", 1, where);
            t.mix[1] = number(c, "mixX", 1, where);
            t.mix[2] = number(c, "mixY", t.mix[1], where);
            t.mix[3] = number(c, "mixScaleX", 1, where);
            t.mix[4] = number(c, "mixScaleY", t.mix[3], where);
            t.mix[5] = number(c, "mixShearY", 1, where);
            t.local = boolean(c, "local", false, where);
            t.relative = boolean(c, "relative", false, where);
            data_.transforms.push_back(std::move(t));
        }
    }
    if (array_member(root, "path", "path")) note("path constraints");
    if (array_member(root, "physics", "physics")) note("physics constraints");
}

void SkeletonLoader::read_skins(const Json& root) {
    auto it = root.find("skins");
    data_.skins.push_back({"default", {}, {}, {}, {}});
    data_.skins[0].by_slot.resize(data_.slots.size());
    if (it == root.end()) return;
    if (!it->is_array()) fail("skins: not a list (skins as an object are from Spine 3)");
    if (it->size() > max_skins) fail("too many skins");
    for (const Json& s : *it) {
        if (!s.is_object()) fail("skins: a skin is not an object");
        const std::string name = text(s, "name", "", "skins");
        const std::string where = "skin \"" + name + "\"";
        if (name.empty()) fail("skins: a skin without a name");
        int index = data_.find_skin(name);
        if (index > 0 || (index == 0 && name != "default")) fail(where + ": defined twice");
        if (index < 0) {
            data_.skins.push_back({name, {}, {}, {}, {}});
            data_.skins.back().by_slot.resize(data_.slots.size());
            index = static_cast<int>(data_.skins.size()) - 1;
        }
        SkinData& skin = data_.skins[static_cast<std::size_t>(index)];
        auto names = [&](const char* key, auto find, std::vector<int>& out) {
            if (const Json* list = array_member(s, key, where)) {
                for (const Json& n : *list) {
                    if (!n.is_string()) fail(where + ": a name in \"" + key + "\" is not a string");
                    const int i = find(n.get<std::string>());
                    if (i < 0)
                        fail(where + ": \"" + key + "\" names unknown \"" + n.get<std::string>() +
                             "\"");
                    out.push_back(i);
                }
            }
        };
        names(
            "bones", [&](const std::string& n) { return data_.find_bone(n); }, skin.bones);
        names(
            "ik", [&](const std::string& n) { return data_.find_ik(n); }, skin.ik);
        names(
            "transform", [&](const std::string& n) { return data_.find_transform(n); },
            skin.transforms);
        const Json* atts = object_member(s, "attachments", where);
        if (!atts) continue;
        for (auto slot_it = atts->begin(); slot_it != atts->end(); ++slot_it) {
            const int slot = slot_named(slot_it.key(), where);
            if (!slot_it->is_object())
                fail(where + ": slot \"" + slot_it.key() + "\" is not an object");
            for (auto a = slot_it->begin(); a != slot_it->end(); ++a) {
                if (!a->is_object())
                    fail(where + ": attachment \"" + a.key() + "\" is not an object");
                read_attachment(data_.skins[static_cast<std::size_t>(index)], slot, a.key(), *a);
            }
        }
    }
    link_meshes();
}

void SkeletonLoader::set_region_uvs(AttachmentData& att, const std::string& path,
                                    const std::string& where) {
    if (!atlas_) fail(where + ": the skeleton has no atlas for its image \"" + path + "\"");
    const AtlasRegion* region = atlas_->find(path);
    if (!region) fail(where + ": no atlas region \"" + path + "\"");
    const AtlasPage& page = atlas_->pages[static_cast<std::size_t>(region->page)];
    att.texture = page.texture;
    att.premultiplied = page.premultiplied;
    att.uvs.resize(static_cast<std::size_t>(att.vertex_count) * 2);
    for (std::size_t v = 0; v < static_cast<std::size_t>(att.vertex_count); ++v)
        region->uv(att.region_uvs[2 * v], att.region_uvs[2 * v + 1], page, att.uvs[2 * v],
                   att.uvs[2 * v + 1]);
}

void SkeletonLoader::read_vertices(const Json& json, int count, AttachmentData& att,
                                   const std::string& where) {
    const Json* list = array_member(json, "vertices", where);
    if (!list) fail(where + ": no vertices");
    if (count < 0 || count > max_vertices) fail(where + ": vertex count out of range");
    const std::size_t n = static_cast<std::size_t>(count);
    std::vector<double> v;
    v.reserve(std::min<std::size_t>(list->size(), 4u * max_vertices));
    for (const Json& x : *list) {
        if (!x.is_number() || !std::isfinite(x.get<double>()))
            fail(where + ": a vertex value is not a number");
        v.push_back(x.get<double>());
    }
    att.vertex_count = count;
    if (v.size() == 2 * n) {
        att.weighted = false;
        att.vertices = std::move(v);
        return;
    }
    // Weighted: per vertex a bone count, then bone index, x, y and weight for each bone.
    att.weighted = true;
    att.vertices.clear();
    att.influences.clear();
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (i >= v.size()) fail(where + ": weighted vertices end early");
        const double bc = v[i++];
        if (bc < 1 || bc > static_cast<double>(data_.bones.size()) || bc != std::floor(bc))
            fail(where + ": bad bone count in weighted vertices");
        const int bones = static_cast<int>(bc);
        att.influences.push_back(bones);
        for (int b = 0; b < bones; ++b) {
            if (i + 4 > v.size()) fail(where + ": weighted vertices end early");
            const double bi = v[i];
            if (bi < 0 || bi >= static_cast<double>(data_.bones.size()) || bi != std::floor(bi))
                fail(where + ": weighted vertices name a bone that does not exist");
            att.influences.push_back(static_cast<int>(bi));
            att.vertices.insert(att.vertices.end(), {v[i + 1], v[i + 2], v[i + 3]});
            i += 4;
        }
    }
    if (i != v.size()) fail(where + ": vertices do not match the vertex count");
}

void SkeletonLoader::read_attachment(SkinData& skin, int slot, const std::string& key,
                                     const Json& j) {
    if (data_.attachments.size() >= max_attachments) fail("too many attachments");
    const std::string where = "skin \"" + skin.name + "\" attachment \"" + key + "\"";
    const std::string type = text(j, "type", "region", where);
    const std::string name = text(j, "name", key, where);
    std::string path = text(j, "path", name, where);
    if (const Json* seq = object_member(j, "sequence", where)) {
        // Image sequences show their setup frame; sequence keys are not played.
        const int count = integer(*seq, "count", 1, where);
        const int start = integer(*seq, "start", 1, where);
        const int digits = integer(*seq, "digits", 0, where);
        const int setup = integer(*seq, "setup", 0, where);
        if (count < 1 || count > 10000 || digits < 0 || digits > 10 || setup < 0 || setup >= count)
            fail(where + ": bad sequence");
        std::string number_text = std::to_string(start + setup);
        while (static_cast<int>(number_text.size()) < digits) number_text.insert(0, "0");
        path += number_text;
    }
    AttachmentData att;
    att.name = key;
    att.slot = slot;
    att.color = color(j, "color", {}, where);
    const int index = static_cast<int>(data_.attachments.size());
    att.deform_source = index;
    if (type == "region") {
        att.kind = AttachmentKind::Region;
        if (!atlas_) fail(where + ": the skeleton has no atlas for its image \"" + path + "\"");
        const AtlasRegion* region = atlas_->find(path);
        if (!region) fail(where + ": no atlas region \"" + path + "\"");
        const double w = number(j, "width", region->original_width, where);
        const double h = number(j, "height", region->original_height, where);
        const double x = number(j, "x", 0, where), y = number(j, "y", 0, where);
        const double sx = number(j, "scaleX", 1, where), sy = number(j, "scaleY", 1, where);
        const double r = number(j, "rotation", 0, where) * pi / 180;
        const double ow = std::max(1, region->original_width);
        const double oh = std::max(1, region->original_height);
        // The packed part of the image inside its original rectangle, centred on (x, y).
        const double left = -w / 2 + region->offset_x / ow * w;
        const double bottom = -h / 2 + region->offset_y / oh * h;
        const double right = left + region->width / ow * w;
        const double top = bottom + region->height / oh * h;
        const double cx[4] = {left, right, right, left}, cy[4] = {bottom, bottom, top, top};
        att.vertex_count = 4;
        for (int k = 0; k < 4; ++k) {
            const double px = cx[k] * sx, py = cy[k] * sy;
            att.vertices.push_back(x + std::cos(r) * px - std::sin(r) * py);
            att.vertices.push_back(y + std::sin(r) * px + std::cos(r) * py);
            att.region_uvs.push_back(static_cast<float>(w != 0 ? (cx[k] + w / 2) / w : 0));
            att.region_uvs.push_back(static_cast<float>(h != 0 ? 1 - (cy[k] + h / 2) / h : 0));
        }
        if (w != 0 && h != 0) att.triangles = {0, 1, 2, 2, 3, 0};
        set_region_uvs(att, path, where);
    } else if (type == "mesh" || type == "linkedmesh") {
        att.kind = AttachmentKind::Mesh;
        if (type == "linkedmesh") {
            links_.push_back({index, slot, text(j, "parent", "", where),
                              text(j, "skin", "default", where),
                              boolean(j, "timelines", true, where), path, where});
            if (links_.back().parent.empty()) fail(where + ": a linked mesh without a parent");
        } else {
            const Json* uvs = array_member(j, "uvs", where);
            const Json* tris = array_member(j, "triangles", where);
            if (!uvs || !tris) fail(where + ": a mesh needs uvs and triangles");
            if (uvs->size() % 2 != 0 || uvs->size() > 2u * max_vertices)
                fail(where + ": bad uv count");
            for (const Json& u : *uvs) {
                if (!u.is_number() || !std::isfinite(u.get<double>()))
                    fail(where + ": a uv is not a number");
                att.region_uvs.push_back(u.get<float>());
            }
            const int count = static_cast<int>(uvs->size() / 2);
            read_vertices(j, count, att, where);
            if (tris->size() % 3 != 0 || tris->size() > 6u * max_vertices)
                fail(where + ": bad triangle list");
            for (const Json& t : *tris) {
                if (!t.is_number_integer() || t.get<long long>() < 0 || t.get<long long>() >= count)
                    fail(where + ": a triangle names a vertex that does not exist");
                att.triangles.push_back(static_cast<std::uint16_t>(t.get<long long>()));
            }
            set_region_uvs(att, path, where);
        }
    } else if (type == "boundingbox" || type == "clipping" || type == "path") {
        att.kind = type == "boundingbox" ? AttachmentKind::BoundingBox
                   : type == "clipping"  ? AttachmentKind::Clipping
                                         : AttachmentKind::Path;
        read_vertices(j, integer(j, "vertexCount", 0, where), att, where);
        if (type == "clipping") {
            const std::string end = text(j, "end", "", where);
            att.end_slot = end.empty() ? -1 : slot_named(end, where);
            if (att.vertex_count < 3) fail(where + ": a clipping polygon needs three vertices");
            if (att.vertex_count > 1024) fail(where + ": clipping polygon too large");
        }
    } else if (type == "point") {
        att.kind = AttachmentKind::Point;
        att.point_x = number(j, "x", 0, where);
        att.point_y = number(j, "y", 0, where);
        att.point_rotation = number(j, "rotation", 0, where);
    } else {
        fail(where + ": unknown attachment type \"" + type + "\"");
    }
    auto& entries = skin.by_slot[static_cast<std::size_t>(slot)];
    for (auto& e : entries)
        if (e.first == key) fail(where + ": defined twice");
    entries.emplace_back(key, index);
    data_.attachments.push_back(std::move(att));
}

void SkeletonLoader::link_meshes() {
    // A linked mesh may name another linked mesh, so resolve in passes until nothing changes.
    std::vector<bool> done(links_.size(), false);
    std::size_t left = links_.size();
    while (left > 0) {
        std::size_t progress = 0;
        for (std::size_t i = 0; i < links_.size(); ++i) {
            if (done[i]) continue;
            const PendingLink& l = links_[i];
            const int skin = data_.find_skin(l.skin);
            if (skin < 0) fail(l.where + ": no skin \"" + l.skin + "\"");
            const int parent = data_.skins[static_cast<std::size_t>(skin)].find(l.slot, l.parent);
            if (parent < 0) fail(l.where + ": no parent mesh \"" + l.parent + "\"");
            const bool parent_pending =
                std::any_of(links_.begin(), links_.end(), [&](const PendingLink& o) {
                    return o.attachment == parent &&
                           !done[static_cast<std::size_t>(&o - links_.data())];
                });
            if (parent_pending) continue;
            const AttachmentData& p = data_.attachments[static_cast<std::size_t>(parent)];
            if (p.kind != AttachmentKind::Mesh)
                fail(l.where + ": parent \"" + l.parent + "\" is not a mesh");
            AttachmentData& a = data_.attachments[static_cast<std::size_t>(l.attachment)];
            a.vertex_count = p.vertex_count;
            a.weighted = p.weighted;
            a.vertices = p.vertices;
            a.influences = p.influences;
            a.region_uvs = p.region_uvs;
            a.triangles = p.triangles;
            a.deform_source = l.timelines ? p.deform_source : l.attachment;
            set_region_uvs(a, l.path, l.where);
            done[i] = true;
            --left;
            ++progress;
        }
        if (progress == 0)
            fail(links_.front().where + ": linked meshes name each other in a circle");
    }
    links_.clear();
}

void SkeletonLoader::read_events(const Json& root) {
    const Json* events = object_member(root, "events", "events");
    if (!events) return;
    if (events->size() > max_events) fail("too many events");
    for (auto it = events->begin(); it != events->end(); ++it) {
        if (!it->is_object()) fail("event \"" + it.key() + "\": not an object");
        data_.events.push_back({it.key()});
    }
}

void SkeletonLoader::finish() {
    std::vector<std::pair<int, ConstraintRef>> order;
    for (std::size_t i = 0; i < data_.ik.size(); ++i)
        order.push_back({data_.ik[i].order, {true, static_cast<int>(i)}});
    for (std::size_t i = 0; i < data_.transforms.size(); ++i)
        order.push_back({data_.transforms[i].order, {false, static_cast<int>(i)}});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& o : order) data_.constraint_order.push_back(o.second);

    const std::size_t n = data_.bones.size();
    data_.descendants.assign(n, {});
    std::vector<bool> below(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::fill(below.begin(), below.end(), false);
        below[i] = true;
        for (std::size_t j = i + 1; j < n; ++j) {
            const int p = data_.bones[j].parent;
            if (p >= 0 && below[static_cast<std::size_t>(p)]) {
                below[j] = true;
                data_.descendants[i].push_back(static_cast<int>(j));
            }
        }
    }
}

}  // namespace lt::skel
