// Pictures read ahead on the worker threads come out exactly as pictures read on the spot, whether
// a worker finished them, is on them or never began them, with one worker or several; requests
// are matched by file and frame count, a file asked twice is read once, and forgotten requests
// are never handed out.

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/gfx/picture_loader.h"
#include "platform/gfx/png.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

void expect_same(const PreparedPicture& a, const PreparedPicture& b, const std::string& what) {
    EXPECT_EQ(a.error, b.error) << what;
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
    EXPECT_EQ(a.frames, b.frames) << what;
    EXPECT_EQ(a.rgba, b.rgba) << what;
    ASSERT_EQ(a.masks.size(), b.masks.size()) << what;
    for (std::size_t f = 0; f < a.masks.size(); ++f) EXPECT_EQ(a.masks[f], b.masks[f]);
    EXPECT_EQ(a.bbox.left, b.bbox.left) << what;
    EXPECT_EQ(a.bbox.right, b.bbox.right) << what;
    EXPECT_EQ(a.bbox.top, b.bbox.top) << what;
    EXPECT_EQ(a.bbox.bottom, b.bbox.bottom) << what;
    EXPECT_EQ(a.opaque, b.opaque) << what;
}

class PictureLoaderTest : public ::testing::Test {
protected:
    fs::path dir_ = make_temp_dir("lt-picture-loader");
    struct File {
        std::string path;
        int frames;
    };
    std::vector<File> files_;

    void SetUp() override {
        // An opaque picture, one with transparent margins, three frames side by side, a large
        // one the worker is still reading when it is asked for, a broken file and a missing one.
        auto write = [&](const std::string& name, int w, int h, auto pixel, int frames) {
            std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c)
                        px[(static_cast<std::size_t>(y) * w + x) * 4 + c] = pixel(x, y, c);
            ASSERT_TRUE(write_png(dir_ / name, w, h, px.data()));
            files_.push_back({(dir_ / name).string(), frames});
        };
        write("opaque.png", 16, 9, [](int x, int y, int c) { return c == 3 ? 255 : x * 9 + y; }, 1);
        write("margins.png", 20, 12,
              [](int x, int y, int c) { return x > 4 && x < 15 && y > 2 ? 200 + c : 0; }, 1);
        write("frames.png", 15, 5,
              [](int x, int y, int c) { return (x % 5 == y) ? 255 : c * 10; }, 3);
        write("large.png", 1440, 800,
              [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) & 0xFF; }, 1);
        std::ofstream(dir_ / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
        files_.push_back({(dir_ / "broken.png").string(), 1});
        files_.push_back({(dir_ / "missing.png").string(), 1});
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
};

TEST_F(PictureLoaderTest, PicturesAskedAheadAreThePicturesReadOnTheSpot) {
    // Taken in asking order, in reverse order (the last ones are not begun yet and are read by
    // the taker), and as soon as asked (a worker is on it); by one worker and by four.
    for (const int workers : {1, 4})
    for (const char* order : {"in order", "reversed", "at once"}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        PictureLoader loader(workers);
        std::vector<std::optional<PreparedPicture>> got(files_.size());
        if (std::string(order) == "at once") {
            for (std::size_t i = 0; i < files_.size(); ++i) {
                loader.ahead(files_[i].path, files_[i].frames);
                got[i] = loader.take(files_[i].path, files_[i].frames);
            }
        } else {
            for (const File& f : files_) loader.ahead(f.path, f.frames);
            for (std::size_t k = 0; k < files_.size(); ++k) {
                const std::size_t i = std::string(order) == "reversed" ? files_.size() - 1 - k : k;
                got[i] = loader.take(files_[i].path, files_[i].frames);
            }
        }
        EXPECT_EQ(loader.waiting(), 0u) << order;
        for (std::size_t i = 0; i < files_.size(); ++i) {
            ASSERT_TRUE(got[i].has_value()) << order << " " << files_[i].path;
            expect_same(*got[i], prepare_png(files_[i].path, files_[i].frames),
                        std::string(order) + " " + files_[i].path);
        }
    }
    EXPECT_FALSE(prepare_png(files_[4].path, 1).error.empty()) << "the broken file is an error";
    EXPECT_FALSE(prepare_png(files_[5].path, 1).error.empty()) << "the missing file is an error";
}

TEST_F(PictureLoaderTest, OnlyWhatWasAskedIsHandedOutOncePerRequest) {
    PictureLoader loader;
    const File& frames = files_[2];
    EXPECT_FALSE(loader.take(frames.path, frames.frames)) << "never asked";
    loader.ahead(frames.path, frames.frames);
    loader.ahead(frames.path, frames.frames);  // two rooms of one change load the same file
    EXPECT_FALSE(loader.take(frames.path, 1)) << "asked as three frames, not one";
    EXPECT_TRUE(loader.take(frames.path, frames.frames));
    EXPECT_TRUE(loader.take(frames.path, frames.frames));
    EXPECT_FALSE(loader.take(frames.path, frames.frames)) << "each request is handed out once";

    for (const File& f : files_) loader.ahead(f.path, f.frames);
    EXPECT_EQ(loader.waiting(), files_.size());
    loader.drop();
    EXPECT_EQ(loader.waiting(), 0u);
    for (const File& f : files_) EXPECT_FALSE(loader.take(f.path, f.frames)) << f.path;
    // Dropped while the worker reads; the loader goes on serving and is destroyed with requests
    // it never handed out.
    loader.ahead(files_[3].path, 1);
    loader.drop();
    loader.ahead(files_[0].path, 1);
    ASSERT_TRUE(loader.take(files_[0].path, 1));
    loader.ahead(files_[3].path, 1);
}

TEST(PictureLoader, AKeyAskedAgainBeforeItIsTakenIsReadOnceForEveryRequest) {
    // Taken at once (by the taker or a worker, whichever begins first) and after the workers
    // have had time to finish it.
    for (const bool settle : {false, true}) {
        SCOPED_TRACE(settle ? "taken late" : "taken at once");
        PictureLoader loader(2);
        std::atomic<int> reads = 0;
        auto read = [&] {
            ++reads;
            return std::any(std::string(1000, 'x'));
        };
        loader.ahead("k", read);
        loader.ahead("k", read);
        EXPECT_EQ(loader.waiting(), 2u);
        if (settle) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (int i = 0; i < 2; ++i) {
            const std::optional<std::any> got = loader.take("k");
            ASSERT_TRUE(got);
            EXPECT_EQ(std::any_cast<std::string>(*got), std::string(1000, 'x'));
        }
        EXPECT_FALSE(loader.take("k")) << "two requests, two hand-outs";
        EXPECT_EQ(reads, 1) << "one read";
    }
}

TEST(PreparePicture, PixelsThatDoNotMatchTheirSizeAreAnError) {
    struct Case {
        int w, h;
        std::size_t bytes;
    };
    for (const Case& c : {Case{4, 4, 10}, Case{0, 4, 0}, Case{4, -1, 16}, Case{9000, 1, 36000}})
        EXPECT_FALSE(prepare_picture("p", c.w, c.h, std::vector<std::uint8_t>(c.bytes), 1)
                         .error.empty())
            << c.w << "x" << c.h;
    const PreparedPicture p = prepare_picture("p", 4, 2, std::vector<std::uint8_t>(32, 255), 9);
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.frames, 4) << "no more frames than columns";
    EXPECT_TRUE(p.opaque);
}

}  // namespace
}  // namespace lt::test
