// The attachments of skins: regions, meshes (linked ones resolved once every skin is read),
// bounding boxes, clipping polygons, points and paths.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

constexpr std::size_t max_attachments = 65536;
// Triangle corners are stored as 16-bit numbers. With at most 65535 vertices the highest index is
// 65534, which still fits.
constexpr int max_vertices = 65535;
constexpr double pi = 3.14159265358979323846;

}  // namespace

// Asked for only when an attachment needs an image, so a skeleton made of bounding boxes, clipping
// polygons, points and paths reads without an atlas. The dereference depends on fail not
// returning.
const Atlas& SkeletonLoader::atlas(const std::string& where, const std::string& image) const {
    if (!atlas_)
        fail(where + ": the skeleton has no atlas for its image \"" + image + "\" (tried " +
             atlas_tried_ + ")");
    return *atlas_;
}

// Turns region_uvs, which span the untrimmed image, into uvs on the atlas page. vertex_count and
// two region_uvs per vertex must be in place first. region_uvs are kept, so that a linked mesh can
// map the same shape onto another image.
void SkeletonLoader::set_region_uvs(AttachmentData& att, const std::string& path,
                                    const std::string& where) {
    const Atlas& atlas = this->atlas(where, path);
    const AtlasRegion* region = atlas.find(path);
    if (!region) fail(where + ": no atlas region \"" + path + "\"");
    const AtlasPage& page = atlas.pages[static_cast<std::size_t>(region->page)];
    // The texture is taken as the page holds it now; upload_atlas_pages puts a new one into the
    // page and does not reach attachments already built.
    att.texture = page.texture;
    att.premultiplied = page.premultiplied;
    att.uvs.resize(static_cast<std::size_t>(att.vertex_count) * 2);
    for (std::size_t v = 0; v < static_cast<std::size_t>(att.vertex_count); ++v)
        region->uv(att.region_uvs[2 * v], att.region_uvs[2 * v + 1], page, att.uvs[2 * v],
                   att.uvs[2 * v + 1]);
}

// Tells the two vertex layouts apart by length alone. A weighted vertex takes at least five
// numbers, a bone count and four for one bone, so it can't be mistaken for a plain x, y pair: four
// vertices give 8 numbers when plain and 20 with one bone each. The bones must already be loaded,
// as weighted indices are checked against them.
void SkeletonLoader::read_vertices(const Json& json, int count, AttachmentData& att,
                                   const std::string& where) {
    const Json* list = array_member(json, "vertices", where);
    if (!list) fail(where + ": no vertices");
    if (count < 0 || count > max_vertices) fail(where + ": vertex count out of range");
    const std::size_t n = static_cast<std::size_t>(count);
    std::vector<double> v;
    // The cap limits only the memory set aside in advance; a longer list still grows as it is
    // read.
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
    // The one list is split in two: influences gets the bone count and bone indices, vertices gets
    // x, y and weight for each bone. A vertex written 2, 0, 5, 6, 0.5, 3, 1, 2, 0.5 adds 2, 0, 3
    // to influences and 5, 6, 0.5, 1, 2, 0.5 to vertices.
    att.vertices.clear();
    att.influences.clear();
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (i >= v.size()) fail(where + ": weighted vertices end early");
        // Counts and indices arrive as doubles like the rest of the list, so the floor test
        // refuses fractions before the cast would cut them off.
        const double bc = v[i++];
        if (bc < 1 || bc > static_cast<double>(data_.bones.size()) || bc != std::floor(bc))
            fail(where + ": bad bone count in weighted vertices");
        const int bones = static_cast<int>(bc);
        att.influences.push_back(bones);
        for (int b = 0; b < bones; ++b) {
            // A bone's four numbers must all be there before v[i] to v[i + 3] are read.
            if (i + 4 > v.size()) fail(where + ": weighted vertices end early");
            const double bi = v[i];
            if (bi < 0 || bi >= static_cast<double>(data_.bones.size()) || bi != std::floor(bi))
                fail(where + ": weighted vertices name a bone that does not exist");
            att.influences.push_back(static_cast<int>(bi));
            att.vertices.insert(att.vertices.end(), {v[i + 1], v[i + 2], v[i + 3]});
            i += 4;
        }
    }
    // Numbers left over mean that the list and the vertex count disagree, even if each vertex read
    // well by itself.
    if (i != v.size()) fail(where + ": vertices do not match the vertex count");
}

// Builds one attachment and enters it under its key in the skin's slot. `slot` must be a valid
// index into skin.by_slot. Linked meshes are stored without geometry and queued in links_ for
// link_meshes to fill in.
void SkeletonLoader::read_attachment(SkinData& skin, int slot, const std::string& key,
                                     const Json& j) {
    if (data_.attachments.size() >= max_attachments) fail("too many attachments");
    const std::string where = "skin \"" + skin.name + "\" attachment \"" + key + "\"";
    const std::string type = text(j, "type", "region", where);
    const std::string name = text(j, "name", key, where);
    // The image path falls back to the name, and the name to the key. The name serves only for
    // this; the attachment itself is called by its key.
    std::string path = text(j, "path", name, where);
    if (const Json* seq = object_member(j, "sequence", where)) {
        // Image sequences show their setup frame; sequence keys are not played.
        const int count = integer(*seq, "count", 1, where);
        const int start = integer(*seq, "start", 1, where);
        const int digits = integer(*seq, "digits", 0, where);
        const int setup = integer(*seq, "setup", 0, where);
        if (count < 1 || count > 10000 || digits < 0 || digits > 10 || setup < 0 || setup >= count)
            fail(where + ": bad sequence");
        // The frame number is padded with zeros and added to the path: start 1, setup 2 and digits
        // 4 turn "run_" into "run_0003".
        std::string number_text = std::to_string(start + setup);
        while (static_cast<int>(number_text.size()) < digits) number_text.insert(0, "0");
        path += number_text;
    }
    AttachmentData att;
    att.name = key;
    att.slot = slot;
    att.color = color(j, "color", {}, where);
    // The index this attachment will have once it is pushed at the end. Nothing may be added to
    // data_.attachments before then, or the skin entry and the pending link would point at the
    // wrong one.
    const int index = static_cast<int>(data_.attachments.size());
    // An attachment is its own deform source unless link_meshes later hands it that of its parent.
    att.deform_source = index;
    if (type == "region") {
        att.kind = AttachmentKind::Region;
        const AtlasRegion* region = atlas(where, path).find(path);
        if (!region) fail(where + ": no atlas region \"" + path + "\"");
        const double w = number(j, "width", region->original_width, where);
        const double h = number(j, "height", region->original_height, where);
        const double x = number(j, "x", 0, where), y = number(j, "y", 0, where);
        const double sx = number(j, "scaleX", 1, where), sy = number(j, "scaleY", 1, where);
        const double r = number(j, "rotation", 0, where) * pi / 180;
        // Both the max and the double type matter: one prevents a division by zero, the other
        // keeps the ratios below from being whole-number divisions.
        const double ow = std::max(1, region->original_width);
        const double oh = std::max(1, region->original_height);
        // The packed part of the image inside its original rectangle, centred on (x, y).
        const double left = -w / 2 + region->offset_x / ow * w;
        // With an original width of 100, 60 packed, offset_x 10 and w = 200, left is -100 + 20 =
        // -80 and right is -80 + 120 = 40. The height works the same way, as offset_y counts from
        // the bottom.
        const double bottom = -h / 2 + region->offset_y / oh * h;
        const double right = left + region->width / ow * w;
        const double top = bottom + region->height / oh * h;
        // Corners run bottom left, bottom right, top right, top left; the two triangles below rely
        // on this order.
        const double cx[4] = {left, right, right, left}, cy[4] = {bottom, bottom, top, top};
        att.vertex_count = 4;
        for (int k = 0; k < 4; ++k) {
            // Scale comes first, then rotation, then the move to (x, y); another order would shear
            // the image or shift it off its place.
            const double px = cx[k] * sx, py = cy[k] * sy;
            att.vertices.push_back(x + std::cos(r) * px - std::sin(r) * py);
            att.vertices.push_back(y + std::sin(r) * px + std::cos(r) * py);
            // Taken from the corner before scaling and turning, as a share of the untrimmed image.
            // With the left of -80 above, (-80 + 100) / 200 = 0.1, and AtlasRegion::uv takes 0.1 *
            // 100 - 10 = 0, the packed left edge. The second value is flipped because y goes up
            // here and down in the image.
            att.region_uvs.push_back(static_cast<float>(w != 0 ? (cx[k] + w / 2) / w : 0));
            att.region_uvs.push_back(static_cast<float>(h != 0 ? 1 - (cy[k] + h / 2) / h : 0));
        }
        // An image without width or height keeps its four vertices but draws no triangles.
        if (w != 0 && h != 0) att.triangles = {0, 1, 2, 2, 3, 0};
        set_region_uvs(att, path, where);
    } else if (type == "mesh" || type == "linkedmesh") {
        att.kind = AttachmentKind::Mesh;
        if (type == "linkedmesh") {
            // The parent may sit in a skin not read yet, so only its names are noted here. Path
            // and `where` go along because link_meshes needs them for the uvs and for its
            // messages.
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
            // A mesh states no vertex count of its own; it follows from the uvs, and both the
            // vertices and the triangles are checked against it.
            const int count = static_cast<int>(uvs->size() / 2);
            read_vertices(j, count, att, where);
            if (tris->size() % 3 != 0 || tris->size() > 6u * max_vertices)
                fail(where + ": bad triangle list");
            for (const Json& t : *tris) {
                // The integer test must come first, and the range test must precede the cast to 16
                // bits, which would wrap a large index into a wrong but valid one.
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
        // Without a vertexCount the count is 0, which the path and clipping checks below then
        // refuse.
        read_vertices(j, integer(j, "vertexCount", 0, where), att, where);
        if (type == "path") read_path(j, att, where);
        if (type == "clipping") {
            const std::string end = text(j, "end", "", where);
            // -1 means that no end slot was named.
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
    // The entry takes the index before the push on the next line makes it valid; the two belong
    // together.
    entries.emplace_back(key, index);
    data_.attachments.push_back(std::move(att));
}

// Runs after read_vertices, since it works from att.vertex_count.
void SkeletonLoader::read_path(const Json& j, AttachmentData& att, const std::string& where) {
    att.closed = boolean(j, "closed", false, where);
    att.constant_speed = boolean(j, "constantSpeed", true, where);
    const int points = att.vertex_count / 3;
    if (att.vertex_count % 3 != 0 || points < (att.closed ? 1 : 2))
        fail(where + ": a path needs three vertices for each of its points, two points at least");
    // A closed path has one more curve, from the last point back to the first: 12 vertices make 4
    // points, so 3 curves when open and 4 when closed.
    const std::size_t curves = static_cast<std::size_t>(att.closed ? points : points - 1);
    if (const Json* lengths = array_member(j, "lengths", where))
        for (const Json& l : *lengths) {
            if (!l.is_number() || !std::isfinite(l.get<double>()) || l.get<double>() < 0)
                fail(where + ": a length is not a number of 0 or more");
            att.lengths.push_back(l.get<double>());
        }
    // Without constant speed the curves share the path by their setup lengths.
    if (!att.constant_speed && att.lengths.size() < curves)
        fail(where + ": a path without constant speed needs the length of each curve");
}

// Gives each queued linked mesh its parent's geometry. Should C link to B and B to the plain mesh
// A, with C queued first, the first pass skips C and fills B, and the second fills C.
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
            // The parent is looked up in the linked mesh's own slot, though it may be in another
            // skin.
            const int parent = data_.skins[static_cast<std::size_t>(skin)].find(l.slot, l.parent);
            if (parent < 0) fail(l.where + ": no parent mesh \"" + l.parent + "\"");
            // A parent that is itself an unfilled link has no geometry to copy yet, so this one
            // waits for a later pass. A mesh naming itself waits forever and ends in the circle
            // error.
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
            // Takes the parent's source, not the parent's index, so a chain that shares timelines
            // leads to one mesh: for C to B to A both links get A. If B keeps its own timelines, C
            // gets B.
            a.deform_source = l.timelines ? p.deform_source : l.attachment;
            // The shape is the parent's but the image is the link's own path, so the page uvs are
            // worked out anew, after vertex_count and region_uvs are copied.
            set_region_uvs(a, l.path, l.where);
            done[i] = true;
            --left;
            ++progress;
        }
        // A pass that fills nothing would repeat unchanged for ever; this also bounds the passes
        // by the number of links.
        if (progress == 0)
            fail(links_.front().where + ": linked meshes name each other in a circle");
    }
    links_.clear();
}

}  // namespace lt::skel
