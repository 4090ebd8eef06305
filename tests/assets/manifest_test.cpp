// The generated asset folder against its manifest: every listed file exists, opens with the
// game's own loaders (pictures, atlas pages) or decodes (OGG), skeletons are well formed, and the
// folder holds nothing the manifest lacks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "tests/assets/asset_files.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> entries_of(const nlohmann::json& manifest, const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& e : manifest.value("assets", nlohmann::json::array()))
        if (e.value("kind", "") == kind) out.push_back(e);
    return out;
}

// Region names of a text atlas and the page file names.
struct Atlas {
    std::set<std::string> regions;
    std::vector<std::string> pages;
};
Atlas read_atlas(const fs::path& file) {
    Atlas atlas;
    std::ifstream in(file);
    std::string line;
    bool page_next = true;
    while (std::getline(in, line)) {
        if (line.empty()) {
            page_next = true;
            continue;
        }
        if (line.find(':') != std::string::npos) continue;
        if (page_next) {
            atlas.pages.push_back(line);
            page_next = false;
        } else {
            atlas.regions.insert(line);
        }
    }
    return atlas;
}

TEST(Manifest, ListsExactlyTheFilesOfTheFolder) {
    const auto manifest = load_manifest();
    std::set<std::string> listed;
    for (const auto& e : manifest.value("assets", nlohmann::json::array())) {
        const std::string path = e.value("path", "");
        EXPECT_TRUE(listed.insert(path).second) << path << " is listed twice";
        EXPECT_TRUE(fs::is_regular_file(asset_dir() / path)) << "missing: " << path;
    }
    ASSERT_FALSE(listed.empty());
    for (const auto& f : fs::recursive_directory_iterator(asset_dir())) {
        if (!f.is_regular_file()) continue;
        const std::string rel = fs::relative(f.path(), asset_dir()).generic_string();
        if (rel == "manifest.json" || rel == ".generator-stamp") continue;
        EXPECT_TRUE(listed.count(rel)) << "not in the manifest: " << rel;
    }
}

TEST(Manifest, HoldsTheShellsAssets) {
    const auto manifest = load_manifest();
    std::set<std::string> listed;
    for (const auto& e : manifest.value("assets", nlohmann::json::array()))
        listed.insert(e.value("path", ""));
    const char* needed[] = {
        "UI/win_end/transition_letters.json",
        "UI/buttons/btn_rect.png",
        "UI/buttons/btn_rect_orange.png",
        "UI/buttons/btn_text_1.png",
        "UI/buttons/btn_play.png",
        "UI/buttons/btn_map.png",
        "UI/buttons/btn_book.png",
        "UI/buttons/btn_captcha.png",
        "UI/icons/home.png",
        "UI/icons/arrow.png",
        "UI/icons/cross_big.png",
        "UI/icons/settings.png",
        "UI/icons/sound.png",
        "UI/icons/music.png",
        "UI/icons/other_games.png",
        "UI/icons/spr_no_wifi.png",
        "UI/icons/spr_check.png",
        "UI/icons/spr_download.png",
        "UI/dlg/dialog_body_1.png",
        "UI/dlg/spr_dlg5_6.png",
        "UI/dlg/window_0.png",
        "UI/dlg/window_1.png",
        "UI/progress_bar/bar_full.png",
        "UI/progress_bar/bar_base.png",
        "background/spr_bg_main_menu.png",
        "UI/spr_gear.png",
        "UI/logo.png",
        "UI/help/help_hand.png",
        "sfx/fx_button.ogg",
        "sfx/snd_start_logo.ogg",
        "sfx/menu_snd.ogg",
        "sfx/actions_snd.ogg",
        "sfx/na_platformer_idle.ogg",
    };
    for (const char* p : needed) EXPECT_TRUE(listed.count(p)) << p;
    for (const char* lang : {"ru", "es", "de", "pt", "tr", "fr", "en"})
        EXPECT_TRUE(listed.count(std::string("UI/icons/language/") + lang + ".png")) << lang;
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_TRUE(listed.count(std::string("UI/map/letters/cleared/") + c + ".png")) << c;
        EXPECT_TRUE(listed.count(std::string("UI/map/letters/blank/") + c + "_blank.png")) << c;
    }
    for (const char* room : {"rm_game_bath", "rm_game_popit", "rm_game_race", "rm_game_platformer",
                             "rm_game_bridge", "rm_game_assemble", "rm_game_coloring_gallery"})
        EXPECT_TRUE(listed.count(std::string("infinite_games/icons/") + room + ".png")) << room;
}

TEST(Manifest, PicturesOpenWithTheSpriteLoaderAtTheirListedSize) {
    const auto manifest = load_manifest();
    SpriteStore store(nullptr);
    int pictures = 0;
    for (const auto& e : entries_of(manifest, "picture")) {
        const std::string path = e.value("path", "");
        const int frames = e.value("frames", 1);
        LoadError err;
        const SpriteId id = store.load_png((asset_dir() / path).string(), frames, &err);
        ASSERT_TRUE(id.valid()) << path << ": " << err.message;
        const Sprite* s = store.get(id);
        EXPECT_EQ(s->width, e.value("width", 0)) << path;
        EXPECT_EQ(s->height, e.value("height", 0)) << path;
        EXPECT_EQ(s->frame_count(), frames) << path;
        // Nothing the child sees is blank.
        EXPECT_LT(s->bbox.left, s->bbox.right) << path;
        store.remove(id);
        ++pictures;
    }
    EXPECT_GT(pictures, 90);
    // The nine-slice dialog body needs room for its 112-pixel borders.
    for (const auto& e : entries_of(manifest, "picture"))
        if (e.value("path", "") == "UI/dlg/dialog_body_1.png") {
            EXPECT_GT(e.value("width", 0), 2 * 112);
            EXPECT_GT(e.value("height", 0), 2 * 112);
        }
}

TEST(Manifest, SkeletonsAreWellFormedSpineJsonWithTheirAtlasAndPages) {
    const auto manifest = load_manifest();
    SpriteStore store(nullptr);
    const auto skeletons = entries_of(manifest, "skeleton");
    ASSERT_GE(skeletons.size(), 1u);
    for (const auto& e : skeletons) {
        const std::string path = e.value("path", "");
        SCOPED_TRACE(path);
        std::ifstream in(asset_dir() / path);
        nlohmann::json j;
        ASSERT_NO_THROW(j = nlohmann::json::parse(in));
        const std::string version = j["skeleton"].value("spine", "");
        EXPECT_TRUE(version.rfind("4.1.", 0) == 0 || version.rfind("4.2.", 0) == 0) << version;

        std::set<std::string> bones, slots;
        for (const auto& b : j["bones"]) {
            if (b.contains("parent")) {
                EXPECT_TRUE(bones.count(b["parent"])) << b["name"];
            }
            bones.insert(b["name"]);
        }
        for (const auto& s : j["slots"]) {
            EXPECT_TRUE(bones.count(s["bone"])) << s["name"];
            slots.insert(s["name"]);
        }
        const Atlas atlas = read_atlas(asset_dir() / e.value("atlas", ""));
        ASSERT_FALSE(atlas.pages.empty());
        const fs::path dir = (asset_dir() / path).parent_path();
        for (const auto& page : atlas.pages) {
            LoadError err;
            const SpriteId id = store.load_png((dir / page).string(), 1, &err);
            EXPECT_TRUE(id.valid()) << page << ": " << err.message;
            store.remove(id);
        }
        ASSERT_TRUE(j["skins"].is_array());
        EXPECT_EQ(j["skins"][0].value("name", ""), "default");
        for (const auto& skin : j["skins"])
            for (const auto& [slot, atts] : skin["attachments"].items()) {
                EXPECT_TRUE(slots.count(slot)) << slot;
                for (const auto& [name, att] : atts.items())
                    EXPECT_TRUE(atlas.regions.count(att.value("path", name))) << name;
            }
        for (const auto& anim : e.value("animations", std::vector<std::string>{}))
            EXPECT_TRUE(j["animations"].contains(anim)) << anim;
    }
}

// Every generated skeleton loads with our runtime and offers the animations the manifest lists.
TEST(Manifest, SkeletonsLoadWithTheRuntime) {
    const auto manifest = load_manifest();
    SpriteStore store(nullptr);
    for (const auto& e : entries_of(manifest, "skeleton")) {
        const std::string path = e.value("path", "");
        std::string error;
        auto data = load_skeleton((asset_dir() / path).string(), store, &error);
        ASSERT_TRUE(data) << path << ": " << error;
        SkeletonInstance skeleton(data);
        for (const auto& anim : e.value("animations", std::vector<std::string>{}))
            EXPECT_TRUE(skeleton.has_animation(anim)) << path << " " << anim;
    }
    // The splash covers the screen at frame 31 and the game jumps to 40: it must run on after.
    auto splash = load_skeleton((asset_dir() / "UI/win_end/transition_letters.json").string(),
                                store, nullptr);
    ASSERT_TRUE(splash);
    SkeletonInstance s(splash);
    ASSERT_TRUE(s.set_animation("action", false));
    EXPECT_GE(s.frame_count(), 60);
    EXPECT_LE(s.frame_count(), 80);
}

TEST(Manifest, SoundsAndMusicDecode) {
    const auto manifest = load_manifest();
    for (const char* kind : {"sound", "music"})
        for (const auto& e : entries_of(manifest, kind)) {
            const std::string path = e.value("path", "");
            const DecodedOgg d = decode_ogg(asset_dir() / path);
            ASSERT_TRUE(d.ok) << path << ": " << d.error;
            EXPECT_GT(d.peak, 0.2) << path;
            if (std::string(kind) == "music") {
                EXPECT_TRUE(e.value("loop", false)) << path;
                EXPECT_GT(d.seconds, 10) << path;
            } else {
                EXPECT_LT(d.seconds, 3) << path;
            }
        }
}

// The generator writes the same bytes every time.
TEST(Manifest, GenerationIsDeterministic) {
    const fs::path gen = LT_ASSET_GEN;
    if (!fs::exists(gen)) GTEST_SKIP() << "no " << gen;
    const fs::path out =
        fs::temp_directory_path() / ("asset-gen-test-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string cmd = gen.string() + " " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto read = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    };
    int compared = 0;
    for (const auto& f : fs::recursive_directory_iterator(out)) {
        if (!f.is_regular_file()) continue;
        const auto rel = fs::relative(f.path(), out);
        EXPECT_TRUE(read(f.path()) == read(asset_dir() / rel)) << rel << " differs between runs";
        ++compared;
    }
    EXPECT_GT(compared, 1000);
    fs::remove_all(out);
}

}  // namespace
}  // namespace lt::test
