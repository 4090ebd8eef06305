// The drawn triangles of a posed skeleton: attachments in draw order, weighted and deformed
// vertices, slot colours and tints, and clipping by clipping attachments.

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_pose.h"

namespace lt::skel {

void world_vertices(const AttachmentData& att, const BoneWorld& bone,
                    const std::vector<BoneWorld>& world, const std::vector<float>* deform,
                    std::vector<Point>& out) {
    out.resize(static_cast<std::size_t>(att.vertex_count));
    if (!att.weighted) {
        for (std::size_t v = 0; v < out.size(); ++v) {
            double x = att.vertices[2 * v], y = att.vertices[2 * v + 1];
            if (deform) {
                x += (*deform)[2 * v];
                y += (*deform)[2 * v + 1];
            }
            out[v] = {bone.a * x + bone.b * y + bone.x, bone.c * x + bone.d * y + bone.y};
        }
        return;
    }
    std::size_t inf = 0, w = 0, d = 0;
    for (std::size_t v = 0; v < out.size(); ++v) {
        const int count = att.influences[inf++];
        double wx = 0, wy = 0;
        for (int k = 0; k < count; ++k) {
            const BoneWorld& b = world[static_cast<std::size_t>(att.influences[inf++])];
            double x = att.vertices[w], y = att.vertices[w + 1];
            const double weight = att.vertices[w + 2];
            w += 3;
            if (deform) {
                x += (*deform)[d];
                y += (*deform)[d + 1];
            }
            d += 2;
            wx += (b.a * x + b.b * y + b.x) * weight;
            wy += (b.c * x + b.d * y + b.y) * weight;
        }
        out[v] = {wx, wy};
    }
}

const std::vector<float>* slot_deform(const SlotState& slot, const AttachmentData& att) {
    if (slot.deform_for >= 0 && slot.deform_for == att.deform_source &&
        slot.deform.size() == att.deform_size())
        return &slot.deform;
    return nullptr;
}

namespace {

double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Splits a simple polygon into counter-clockwise triangles by ear clipping (a fan when the
// polygon is not simple enough for that).
void triangulate(std::vector<Point> poly, std::vector<Point>& tris) {
    tris.clear();
    if (poly.size() < 3) return;
    double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(poly.begin(), poly.end());
    std::size_t guard = poly.size() * poly.size() + 8;
    while (poly.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (std::size_t i = 0; i < poly.size() && !cut; ++i) {
            const std::size_t n = poly.size();
            const Point& a = poly[(i + n - 1) % n];
            const Point& b = poly[i];
            const Point& c = poly[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (std::size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                const Point& p = poly[j];
                inside = cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
            }
            if (inside) continue;
            tris.insert(tris.end(), {a, b, c});
            poly.erase(poly.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;
    }
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        Point a = poly[0], b = poly[i], c = poly[i + 1];
        if (cross(a, b, c) < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
}

// Cuts a triangle to the inside of each counter-clockwise clip triangle and appends the pieces.
void clip_triangle(const MeshVertex (&tri)[3], const std::vector<Point>& clip,
                   std::vector<MeshVertex>& out) {
    std::vector<MeshVertex> poly, next;
    for (std::size_t c = 0; c + 2 < clip.size(); c += 3) {
        poly.assign(tri, tri + 3);
        for (int e = 0; e < 3 && !poly.empty(); ++e) {
            const Point& p = clip[c + static_cast<std::size_t>(e)];
            const Point& q = clip[c + static_cast<std::size_t>((e + 1) % 3)];
            auto side = [&](const MeshVertex& v) {
                return (q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x);
            };
            next.clear();
            for (std::size_t i = 0; i < poly.size(); ++i) {
                const MeshVertex& a = poly[i];
                const MeshVertex& b = poly[(i + 1) % poly.size()];
                const double sa = side(a), sb = side(b);
                if (sa >= 0) next.push_back(a);
                if ((sa >= 0) != (sb >= 0)) {
                    const float t = static_cast<float>(sa / (sa - sb));
                    next.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                    a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, a.color});
                }
            }
            poly.swap(next);
        }
        for (std::size_t i = 1; i + 1 < poly.size(); ++i)
            out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
    }
}

Rgba multiply(const Rgba& a, const Rgba& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void build_mesh(const SkeletonData& data, const Pose& pose, const std::vector<BoneWorld>& world,
                const std::vector<bool>& bone_active, const AttachmentSet& attachments,
                const std::vector<Rgba>& tints, PosedMesh& out) {
    out.vertices.clear();
    out.runs.clear();
    std::vector<Point> positions;
    std::vector<Point> clip;  // counter-clockwise triangles while clipping
    int clip_end = -1;
    for (int s : pose.draw_order) {
        const std::size_t su = static_cast<std::size_t>(s);
        const SlotData& slot = data.slots[su];
        const SlotState& state = pose.slots[su];
        const AttachmentData* att = attachments.get(state.attachment);
        const bool shown = att && bone_active[static_cast<std::size_t>(slot.bone)];
        const BoneWorld& bone = world[static_cast<std::size_t>(slot.bone)];
        const std::vector<float>* deform = shown ? slot_deform(state, *att) : nullptr;
        if (shown && att->kind == AttachmentKind::Clipping && clip_end < 0) {
            world_vertices(*att, bone, world, deform, positions);
            triangulate(positions, clip);
            clip_end = att->end_slot;
        } else if (shown &&
                   (att->kind == AttachmentKind::Region || att->kind == AttachmentKind::Mesh)) {
            const Rgba color = multiply(multiply(state.color, att->color), tints[su]);
            if (color.a > 0) {
                world_vertices(*att, bone, world, deform, positions);
                const std::size_t first = out.vertices.size();
                for (std::size_t t = 0; t + 2 < att->triangles.size(); t += 3) {
                    MeshVertex tri[3];
                    for (std::size_t k = 0; k < 3; ++k) {
                        const std::size_t v = att->triangles[t + k];
                        tri[k] = {static_cast<float>(positions[v].x),
                                  static_cast<float>(positions[v].y), att->uvs[2 * v],
                                  att->uvs[2 * v + 1], color};
                    }
                    if (clip_end >= 0)
                        clip_triangle(tri, clip, out.vertices);
                    else
                        out.vertices.insert(out.vertices.end(), tri, tri + 3);
                }
                const std::size_t count = out.vertices.size() - first;
                if (count > 0) {
                    MeshRun* last = out.runs.empty() ? nullptr : &out.runs.back();
                    if (last && last->texture == att->texture.get() &&
                        last->premultiplied == att->premultiplied && last->blend == slot.blend &&
                        last->first + last->count == first) {
                        last->count += count;
                    } else {
                        out.runs.push_back(
                            {att->texture.get(), att->premultiplied, slot.blend, first, count});
                    }
                }
            }
        }
        if (clip_end == s) {
            clip_end = -1;
            clip.clear();
        }
    }
    if (out.vertices.empty()) {
        out.bounds = {};
        return;
    }
    double l = 1e300, r = -1e300, t = 1e300, b = -1e300;
    for (const MeshVertex& v : out.vertices) {
        l = std::min(l, static_cast<double>(v.x));
        r = std::max(r, static_cast<double>(v.x));
        t = std::min(t, -static_cast<double>(v.y));
        b = std::max(b, -static_cast<double>(v.y));
    }
    out.bounds = {l, t, r, b};
}

}  // namespace lt::skel
