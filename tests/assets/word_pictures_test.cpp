// The word pictures: every word of the word table has its tracing item picture, a drawing on a
// transparent square, clear of its edges, bright on the whole, and different from every other
// word's.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "curriculum/word_table.h"
#include "platform/gfx/png.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

struct Coverage {
    double opaque = 0;     // share of pixels at least half opaque
    double colourful = 0;  // share of those whose channels differ by more than 60
    bool clear_border = true;
};

Coverage measure(const Image& img) {
    Coverage c;
    int opaque = 0, colourful = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            const bool edge = x < 2 || y < 2 || x >= img.width - 2 || y >= img.height - 2;
            if (edge && p[3] > 16) c.clear_border = false;
            if (p[3] < 128) continue;
            ++opaque;
            if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60) ++colourful;
        }
    c.opaque = static_cast<double>(opaque) / (img.width * img.height);
    c.colourful = opaque ? static_cast<double>(colourful) / opaque : 0;
    return c;
}

TEST(WordPictures, EveryWordHasATracingItemPicture) {
    std::map<std::vector<std::uint8_t>, std::string> seen;
    double colourful = 0;
    for (auto word : distinct_words()) {
        const std::string name(word);
        const auto file = asset_dir() / "games/tracing/objects" / (name + ".png");
        Image img;
        std::string error;
        ASSERT_TRUE(read_png(file, img, &error)) << file << ": " << error;
        EXPECT_EQ(img.width, 300) << name;
        EXPECT_EQ(img.height, 300) << name;
        const Coverage c = measure(img);
        EXPECT_TRUE(c.clear_border) << name << " touches the edge of its square";
        EXPECT_GT(c.opaque, 0.08) << name << " is too small in its square";
        EXPECT_LT(c.opaque, 0.8) << name << " fills its square";
        colourful += c.colourful;
        auto [it, fresh] = seen.emplace(img.rgba, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
    EXPECT_EQ(seen.size(), 77u);
    EXPECT_GT(colourful / 77, 0.4) << "the pictures are bright on the whole";
}

}  // namespace
}  // namespace lt::test
