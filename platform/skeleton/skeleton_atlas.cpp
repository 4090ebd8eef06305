/*
 * Turns a text atlas and its page pictures into tables of pages and regions that skeleton
 * attachments look up by name. parse_atlas fills the Atlas from text alone; read_atlas calls it,
 * replaces the page sizes with those of the real pictures and then checks that the regions fit.
 * upload_atlas_pages comes last and pairs pages with decoded images by position, so neither list
 * may be reordered in between. A failed read returns false with a message in the optional error
 * string, and the Atlas may then be half filled.
 */
#include "platform/skeleton/skeleton_atlas.h"

#include <stb_image.h>

#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/png.h"
#include "platform/gfx/sprite.h"

namespace lt::skel {
namespace {

// The size limit, 8u << 20 or 8 MiB, applies to the text. The other two are tested before a page
// or region is added, so the counts can reach them but not pass them.
constexpr std::size_t max_atlas_bytes = 8u << 20;
constexpr std::size_t max_pages = 64;
constexpr std::size_t max_regions = 100000;

// '\r' counts as blank because parse_atlas cuts lines at '\n' alone, so CRLF files give the same
// names and values. The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Gives one value more than there are commas, so even empty text yields one entry; parse_atlas
// reads values[0] without a size check because of this.
std::vector<std::string_view> split_values(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t comma = s.find(',');
        out.push_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

// from_chars skips no blanks and stops at the first character it cannot use, so the end pointer is
// compared too: "64px" would otherwise pass as 64. Empty text and numbers too large for int fail
// through the error code.
bool to_int(std::string_view s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "size: 64, 32" and its kin: `count` whole numbers.
bool ints(const std::vector<std::string_view>& values, int count, int* out) {
    // Surplus values are ignored; too few fail before `out` is touched.
    if (static_cast<int>(values.size()) < count) return false;
    for (int i = 0; i < count; ++i)
        if (!to_int(values[static_cast<std::size_t>(i)], out[i])) return false;
    return true;
}

// A page file must stay beside the atlas: no absolute paths, no way up.
bool safe_relative(std::string_view name) {
    // The root tests go beyond is_absolute because on Windows "C:a.png" and "/a.png" are not
    // absolute, yet joined to the atlas folder they would leave it.
    const std::filesystem::path p{std::string(name)};
    if (name.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // Whole path parts are compared, so "a..b.png" and "sub/a.png" pass while "sub/../a.png" is
    // refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

// s and t run from 0 to 1 over the untrimmed image, starting at its top-left corner. The trim is
// taken off first, then the turn is applied, then the region's place on the page is added.
void AtlasRegion::uv(double s, double t, const AtlasPage& pg, float& u, float& v) const {
    // The point in the packed (trimmed) image, pixels from its top-left corner.
    const double ix = s * original_width - offset_x;
    // offset_y counts from the bottom edge while t runs downwards, so the strip trimmed off the
    // top must be worked out. With original_height 100, height 60 and offset_y 10 it is 30 pixels,
    // and t = 0.3 gives iy = 0.
    const double iy = t * original_height - (original_height - offset_y - height);
    double px = ix, py = iy;
    // width and height are those before turning. For a 30 by 10 region at 90 degrees, the image's
    // top-left corner (0, 0) goes to (0, 30) and its top-right (30, 0) to (0, 0), so it covers 10
    // by 30 pixels of the page.
    switch (degrees) {
        case 90:  // turned counter-clockwise: the image's top runs down the left side
            px = iy;
            py = width - ix;
            break;
        case 180:
            px = width - ix;
            py = height - iy;
            break;
        case 270:
            px = height - iy;
            py = ix;
            break;
        default:
            break;
    }
    // A page size of 0, which parse_atlas alone lets through, would otherwise divide by zero.
    u = static_cast<float>((x + px) / std::max(1, pg.width));
    v = static_cast<float>((y + py) / std::max(1, pg.height));
}

// Searches in file order, so the first of several equal names wins. The pointer leads into
// `regions` and is good only until that vector changes.
const AtlasRegion* Atlas::find(std::string_view name, int index) const {
    for (const AtlasRegion& r : regions)
        if (r.name == name && (index < 0 || r.index == index)) return &r;
    return nullptr;
}

// A blank line closes the page. The next line without a colon names a new page, and later ones
// name its regions; a line with a colon sets a property of the open region, or of the page while
// no region is open.
bool parse_atlas(std::string_view text, Atlas& out, std::string* error) {
    auto fail = [&](std::size_t line, const std::string& why) {
        if (error) *error = "atlas line " + std::to_string(line) + ": " + why;
        return false;
    };
    out = {};
    bool in_page = false;
    // Points into out.regions, where a push_back can move the elements, so it is set anew right
    // after each push.
    AtlasRegion* region = nullptr;
    std::size_t line_no = 0;
    // A region with no original size counts as untrimmed. This waits until the region ends, since
    // its properties may come in any order, and so must run at a blank line, at the next name and
    // at the end of the text.
    auto finish_region = [&] {
        if (region && region->original_width == 0 && region->original_height == 0) {
            region->original_width = region->width;
            region->original_height = region->height;
        }
    };
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = trim(text.substr(0, nl));
        // The last line may have no '\n'; dropping all that is left then ends the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++line_no;
        if (line.empty()) {
            finish_region();
            region = nullptr;
            in_page = false;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            finish_region();
            if (!in_page) {
                if (out.pages.size() >= max_pages) return fail(line_no, "too many pages");
                if (!safe_relative(line))
                    return fail(line_no, "page file must lie beside the atlas");
                AtlasPage page;
                page.file = std::string(line);
                out.pages.push_back(std::move(page));
                in_page = true;
                region = nullptr;
            } else {
                if (out.regions.size() >= max_regions) return fail(line_no, "too many regions");
                AtlasRegion r;
                r.name = std::string(line);
                r.page = static_cast<int>(out.pages.size()) - 1;
                out.regions.push_back(std::move(r));
                region = &out.regions.back();
            }
            continue;
        }
        // Past this test out.pages has an entry, which the back() below needs.
        if (!in_page) return fail(line_no, "a property before any page");
        const std::string_view key = trim(line.substr(0, colon));
        const std::vector<std::string_view> values = split_values(line.substr(colon + 1));
        int n[4] = {0, 0, 0, 0};
        bool ok = true;
        if (!region) {
            AtlasPage& page = out.pages.back();
            if (key == "size") {
                ok = ints(values, 2, n);
                page.width = n[0];
                page.height = n[1];
            } else if (key == "pma") {
                page.premultiplied = values[0] == "true";
            }
            // format, filter, repeat and scale do not change how we load or draw.
        } else if (key == "bounds") {
            ok = ints(values, 4, n);
            region->x = n[0];
            region->y = n[1];
            region->width = n[2];
            region->height = n[3];
        } else if (key == "xy") {
            ok = ints(values, 2, n);
            region->x = n[0];
            region->y = n[1];
        } else if (key == "size") {
            ok = ints(values, 2, n);
            region->width = n[0];
            region->height = n[1];
        } else if (key == "offsets") {
            ok = ints(values, 4, n);
            region->offset_x = n[0];
            region->offset_y = n[1];
            region->original_width = n[2];
            region->original_height = n[3];
        } else if (key == "offset") {
            ok = ints(values, 2, n);
            region->offset_x = n[0];
            region->offset_y = n[1];
        } else if (key == "orig") {
            ok = ints(values, 2, n);
            region->original_width = n[0];
            region->original_height = n[1];
        } else if (key == "rotate") {
            // The value may be a word or an angle, with "true" standing for 90.
            if (values[0] == "true") {
                region->degrees = 90;
            } else if (values[0] == "false") {
                region->degrees = 0;
            } else {
                ok = ints(values, 1, n) && (n[0] == 0 || n[0] == 90 || n[0] == 180 || n[0] == 270);
                region->degrees = n[0];
            }
        } else if (key == "index") {
            ok = ints(values, 1, n);
            region->index = n[0];
        }
        // split, pad and custom values are not used by skeletons.
        if (!ok) return fail(line_no, "bad value for \"" + std::string(key) + "\"");
    }
    finish_region();
    // The sizes are compared before the offsets, so the subtractions cannot go below zero. An
    // original width of 100 with 60 packed allows offset_x from 0 to 40.
    for (const AtlasRegion& r : out.regions) {
        if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0 || r.offset_x < 0 || r.offset_y < 0 ||
            r.original_width < r.width || r.original_height < r.height ||
            r.offset_x > r.original_width - r.width || r.offset_y > r.original_height - r.height)
            return fail(line_no, "region \"" + r.name + "\" has a bad size or offsets");
    }
    return true;
}

bool read_atlas(const std::filesystem::path& file, bool decode, Atlas& out,
                std::vector<Image>& pixels, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "missing atlas " + file.string();
        return false;
    }
    std::string text;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (text.size() > max_atlas_bytes) {
        if (error) *error = file.string() + ": atlas too large";
        return false;
    }
    std::string why;
    if (!parse_atlas(text, out, &why)) {
        if (error) *error = file.string() + ": " + why;
        return false;
    }
    const std::filesystem::path dir = file.parent_path();
    pixels.clear();
    for (AtlasPage& page : out.pages) {
        const std::filesystem::path png = dir / page.file;
        auto fail = [&](const std::string& what) {
            if (error) *error = png.string() + ": " + what;
            return false;
        };
        if (decode) {
            Image image;
            if (!read_png(png, image, &why)) return fail(why);
            // The picture's own size wins over the "size" line, because the bounds check below and
            // AtlasRegion::uv must work with the real pixels.
            page.width = image.width;
            page.height = image.height;
            pixels.push_back(std::move(image));
        } else {
            int w = 0, h = 0, comp = 0;
            std::error_code ec;  // a page name the system refuses (too long, say) is no file
            if (!std::filesystem::is_regular_file(png, ec)) return fail("missing file");
            if (!stbi_info(png.string().c_str(), &w, &h, &comp)) return fail("not a picture");
            if (w <= 0 || h <= 0 || w > max_image_side || h > max_image_side)
                return fail("picture size refused");
            page.width = w;
            page.height = h;
        }
    }
    for (const AtlasRegion& r : out.regions) {
        const AtlasPage& page = out.pages[static_cast<std::size_t>(r.page)];
        // A quarter turn swaps the sides the region takes up on the page, while its stored width
        // and height stay unturned.
        const bool turned = r.degrees == 90 || r.degrees == 270;
        const int fw = turned ? r.height : r.width, fh = turned ? r.width : r.height;
        if (r.x + fw > page.width || r.y + fh > page.height) {
            if (error) *error = file.string() + ": region \"" + r.name + "\" lies outside its page";
            return false;
        }
    }
    return true;
}

void upload_atlas_pages(Atlas& atlas, std::vector<Image>& pixels, GpuBackend* backend) {
    if (!backend) return;
    // After a read without `decode`, `pixels` is empty and no texture is made.
    for (std::size_t i = 0; i < atlas.pages.size() && i < pixels.size(); ++i) {
        const Image& image = pixels[i];
        atlas.pages[i].texture = std::make_shared<Texture>(
            backend, backend->create_texture(image.width, image.height, image.rgba.data()),
            image.width, image.height);
    }
    pixels.clear();
}

}  // namespace lt::skel
