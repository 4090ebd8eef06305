// Room changes: the old room's entities end inside the call, the pass through rm_free_res frees
// the run-time art, the cross-fade lasts ten frames and blends both rooms; the run-time sprite
// cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/png.h"
#include "platform/gfx/sprite_atlas.h"
#include "shell/rooms/free_res_carrier.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/rooms/swap_room.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

std::vector<std::string> journal;

// A room entity that changes rooms from its user event, as a button does.
class leaver : public Entity {
    LT_ENTITY(leaver, Entity)
    void on_user_event(int n) override {
        room_goto_ext(n == 0 ? "rm_game_tracing" : "rm_menu_map");
        journal.push_back(std::string("after the call: ") + (alive() ? "alive" : "destroyed"));
    }
    void on_room_end() override { journal.push_back("room end, room_next_ " + g().room_next_); }
    void on_destroy() override { journal.push_back("destroy"); }
};

// A persistent entity that notes every room it starts.
class watcher : public Entity {
    LT_ENTITY(watcher, Entity)
    void on_create() override { persistent = true; }
    void on_room_start() override { journal.push_back("watcher in " + world().room()); }
};

void register_with_test_types(Engine& e) {
    register_game(e);
    e.types().add<leaver>();
    e.types().add<watcher>();
}

// A folder of the test's own, removed with it (kept when LT_KEEP_TEST_SAVES is set).
struct TempFolder {
    std::filesystem::path dir;
    explicit TempFolder(const std::string& prefix) : dir(make_temp_dir(prefix)) {}
    ~TempFolder() {
        if (!std::getenv("LT_KEEP_TEST_SAVES")) std::filesystem::remove_all(dir);
    }
};

// An asset folder with one small picture, "UI/dot.png".
struct DotAssets : TempFolder {
    DotAssets() : TempFolder("lt-assets") {
        std::filesystem::create_directories(dir / "UI");
        const std::vector<std::uint8_t> rgba(8 * 6 * 4, 200);
        write_png(dir / "UI" / "dot.png", 8, 6, rgba.data());
    }
};

HarnessOptions in_menu(const DotAssets& assets, VideoMode video = VideoMode::None) {
    HarnessOptions o;
    o.video = video;
    o.register_types = register_with_test_types;
    o.assets_dir = assets.dir;
    return o;
}

TEST(RoomChange, EndsTheOldRoomInsideTheCallAndPassesThroughFreeRes) {
    DotAssets assets;
    Harness h(in_menu(assets));
    h.run_until_room("rm_menu");
    journal.clear();
    auto* w = h.world().create<watcher>(0, 0);
    auto* l = h.world().create<leaver>(0, 0);
    const EntityId wid = w->id();
    const SpriteId art = loadSprite("UI/dot.png", "spr_dot");
    const SpriteId gear = loadSprite("UI/missing.png", "spr_missing");
    ASSERT_TRUE(art);
    ASSERT_NE(art, gear);

    h.world().perform_user(l->id(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"room end, room_next_ rm_game_tracing", "destroy",
                                                 "after the call: destroyed"}));
    EXPECT_EQ(h.room(), "rm_menu") << "the platform changes rooms at the end of the frame";
    h.run_frames(1);
    EXPECT_EQ(h.room(), "rm_free_res");
    EXPECT_FALSE(h.engine().gfx().sprites().exists(art)) << "freed in rm_free_res";
    EXPECT_TRUE(h.engine().gfx().sprites().exists(gear)) << "spr_gear is never freed";
    h.run_until_room("rm_game_tracing", 3);
    EXPECT_EQ(journal.back(), "watcher in rm_game_tracing");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "watcher in rm_free_res"), journal.end())
        << "persistent entities see rm_free_res as a room";
    EXPECT_NE(h.world().get(wid), nullptr);
    EXPECT_EQ(h.count("free_res_carrier"), 0);
}

TEST(RoomChange, TheCrossFadeLastsTenFramesAndGivesTheGamePictureBack) {
    DotAssets assets;
    Harness h(in_menu(assets));
    run_until_settled(h, "rm_menu");
    room_goto_ext("rm_game_bath");
    h.run_until([&] { return h.count("swap_room") > 0; }, 5, "the fade");
    std::vector<double> drawn;  // progress after each faded frame
    while (auto* s = h.find<swap_room>()) {
        drawn.push_back(std::round(s->pos * 10) / 10);
        EXPECT_FALSE(h.engine().gfx().app_surface_drawing());
        h.run_frames(1);
        ASSERT_LT(drawn.size(), 20u);
    }
    EXPECT_EQ(drawn, (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}))
        << "drawn at 0, 0.1, ..., 0.9: ten frames, ended in the tenth";
    EXPECT_TRUE(h.engine().gfx().app_surface_drawing());
    EXPECT_EQ(h.room(), "rm_game_bath");
}

TEST(RoomChange, WithoutThePassOrTheFadeTheChangeIsImmediate) {
    DotAssets assets;
    Harness h(in_menu(assets));
    run_until_settled(h, "rm_menu");
    h.world().goto_room(rm_free_res);
    h.run_frames(1);
    const SpriteId art = loadSprite("UI/dot.png", "spr_dot");
    room_goto_ext("rm_menu", transition_none);
    EXPECT_FALSE(h.engine().gfx().sprites().exists(art)) << "freed by the call in rm_free_res";
    EXPECT_EQ(h.count("free_res_carrier"), 0);
    EXPECT_EQ(h.count("swap_room"), 0) << "type -1 ends at once";
    h.run_frames(1);
    EXPECT_EQ(h.room(), "rm_menu");

    room_goto_ext("rm_menu_map", transition_fade, false);
    h.run_frames(1);
    EXPECT_EQ(h.room(), "rm_menu_map") << "no pass through rm_free_res";
    EXPECT_EQ(h.count("swap_room"), 1);

    room_goto_ext("rm_no_such_room");
    EXPECT_TRUE(h.logged("room_goto_ext: there is no room rm_no_such_room"));
    h.run_frames(3);
    EXPECT_EQ(h.room(), "rm_menu_map") << "an unknown room changes nothing";
}

TEST(RoomChange, AScreenshotMidFadeShowsBothRoomsBlended) {
    DotAssets assets;
    Harness h(in_menu(assets, VideoMode::Offscreen));
    run_until_settled(h, "rm_menu");
    g().is_debug_mode = false;  // no console overlay over the compared pixels
    room_goto_ext("rm_game_tracing");
    run_until_settled(h, "rm_game_tracing");
    const TempFolder shots("lt-fade");
    const auto& dir = shots.dir;
    using Rgb = std::array<int, 3>;
    Image img;
    auto shot = [&](const std::string& name) {
        EXPECT_TRUE(h.screenshot(dir / name));
        EXPECT_TRUE(read_png(dir / name, img, nullptr));
    };
    auto at = [&](double fx, double fy) {
        const auto px = static_cast<std::size_t>(fx * img.width);
        const auto py = static_cast<std::size_t>(fy * img.height);
        const std::size_t i = (py * img.width + px) * 4;
        return Rgb{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
    };
    // The home button stands in the top-left corner of the tracing room, nothing in the
    // bottom-left.
    const double home_x = (68 + 25) / 1024.0, home_y = 67 / 575.0;  // on the gear's body
    shot("tracing.png");
    const Rgb old_home = at(home_x, home_y), old_floor = at(home_x, 1 - home_y);
    ASSERT_NE(old_home, old_floor);

    room_goto_ext("rm_menu");
    shot("frozen.png");  // the old room's entities are gone: the carrier shows the frozen screen
    EXPECT_EQ(at(home_x, home_y), old_home) << "the frozen picture stands the right way up";
    EXPECT_EQ(at(home_x, 1 - home_y), old_floor);
    h.run_until([&] { return h.count("swap_room") > 0; }, 5, "the fade");
    h.run_frames(4);
    ASSERT_NEAR(h.find<swap_room>()->pos, 0.5, 1e-9);
    shot("mid-fade.png");  // drawn at opacity 0.5
    const Rgb mid_home = at(home_x, home_y), mid_floor = at(home_x, 1 - home_y);
    h.run_frames(10);
    shot("menu.png");
    const Rgb menu = at(0.5, 0.5);
    ASSERT_NE(menu, old_floor);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(mid_floor[c], (menu[c] + old_floor[c]) / 2.0, 3) << c;
        EXPECT_NEAR(mid_home[c], (menu[c] + old_home[c]) / 2.0, 3) << c;
    }
}

// One change: each frame's room, carrier and fade progress from the call until the fade has
// ended, and every run-time picture in the target by name (size, masks, bounding box, pixels).
struct ChangeRecord {
    std::vector<std::string> frames;
    std::map<std::string, std::string> pictures;
    std::size_t asked_ahead = 0;
    std::size_t left_on_entry = 0;  // asked ahead and not taken when the target has been entered
};

ChangeRecord record_change(Harness& h, const std::string& room) {
    ChangeRecord r;
    SpriteStore& store = h.engine().gfx().sprites();
    room_goto_ext(room);
    r.asked_ahead = store.waiting_ahead();
    do {
        h.run_frames(1);
        std::string f = h.room();
        if (h.count("free_res_carrier")) f += " carrier";
        if (auto* s = h.find<swap_room>()) f += " fade " + std::to_string(s->pos);
        if (h.room() == room && (r.frames.empty() || r.frames.back().rfind(room, 0) != 0))
            r.left_on_entry = store.waiting_ahead();
        r.frames.push_back(f);
    } while ((h.count("swap_room") || h.count("free_res_carrier")) && r.frames.size() < 100);
    EXPECT_EQ(store.waiting_ahead(), 0u) << "nothing asked ahead outlives the change";
    for (SpriteId id : g().load_res) {
        const Sprite* s = store.get(id);
        if (!s || s->is_skeleton() || s->frames.empty() || !s->frames[0].texture) continue;
        const SpriteFrame& fr = s->frames[0];
        const auto px = store.backend()->read_texture_region(fr.texture->handle(), fr.x, fr.y,
                                                             fr.w, fr.h);
        std::string d = std::to_string(s->width) + "x" + std::to_string(s->height) + " frames " +
                        std::to_string(s->frame_count()) + " opaque " +
                        std::to_string(s->opaque) + " bbox " + std::to_string(s->bbox.left) +
                        "," + std::to_string(s->bbox.top) + "," + std::to_string(s->bbox.right) +
                        "," + std::to_string(s->bbox.bottom);
        for (const AlphaMask& m : s->masks)
            d += " mask " + std::to_string(std::hash<std::string_view>{}(std::string_view(
                                reinterpret_cast<const char*>(m.bits.data()),
                                m.bits.size() * sizeof(m.bits[0]))));
        d += " pixels " + std::to_string(std::hash<std::string_view>{}(std::string_view(
                              reinterpret_cast<const char*>(px.data()), px.size())));
        r.pictures[s->name] = d;
    }
    return r;
}

TEST(RoomChange, PicturesReadAheadKeepTheChangesFramesAndArtAsTheFirstVisit) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    Harness h(o);
    run_until_settled(h, "rm_menu");
    const ChangeRecord first = record_change(h, "rm_game_tracing");
    EXPECT_GT(first.asked_ahead, 0u) << "tracing names its files: its first visit reads ahead";
    EXPECT_LT(first.left_on_entry, first.asked_ahead);
    const ChangeRecord back = record_change(h, "rm_menu");
    const ChangeRecord again = record_change(h, "rm_game_tracing");
    const ChangeRecord back_again = record_change(h, "rm_menu");
    EXPECT_GT(again.asked_ahead, 0u);
    EXPECT_GT(back.asked_ahead, 0u) << "the menu's files are those of its last entry";
    EXPECT_GT(back_again.asked_ahead, 0u);
    EXPECT_LT(again.left_on_entry, again.asked_ahead) << "the set-up took what was read ahead";
    EXPECT_LT(back_again.left_on_entry, back_again.asked_ahead);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_EQ(back_again.frames, back.frames);
    // The same pictures where both visits loaded them (a first visit may show a tutorial more).
    for (const auto& [one, two] : {std::pair{&first, &again}, std::pair{&back, &back_again}})
        for (const auto& [name, picture] : one->pictures) {
            if (auto it = two->pictures.find(name); it != two->pictures.end()) {
                EXPECT_EQ(it->second, picture) << name;
            }
        }
    EXPECT_GT(again.pictures.size(), 3u);
    EXPECT_TRUE(h.error_lines().empty());
}

// Tracing names the files its entry loads, for the current letter, so that a run's first visit is
// read ahead too: for letters of every colour they are exactly what entering the room loaded.
TEST(RoomChange, TracingNamesTheFilesItsEntryLoads) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    Harness h(o);
    run_until_settled(h, "rm_menu");
    SpriteCache& cache = h.engine().service<SpriteCache>();
    auto sorted = [](std::vector<SpriteCache::EntryFile> files) {
        std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
            return std::tie(a.path, a.frames) < std::tie(b.path, b.frames);
        });
        return files;
    };
    std::set<std::string> backgrounds;
    for (const char* letter : {"a", "s", "t", "o", "x"}) {
        SCOPED_TRACE(letter);
        g().current_letter = letter;
        const auto named = sorted(cache.ahead_files("rm_game_tracing"));
        record_change(h, "rm_game_tracing");
        EXPECT_EQ(sorted(cache.last_entry("rm_game_tracing")), named);
        for (const auto& f : named)
            if (f.path.find("background/bg_") != std::string::npos) backgrounds.insert(f.path);
        record_change(h, "rm_menu");
    }
    EXPECT_EQ(backgrounds.size(), 3u) << "letters of every colour";
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(SpriteCache, ARoomsPicturesLeaveNoTextureBehindWhenItEnds) {
    // Forty pictures of 500 x 500 fill ten atlas pages (four a page).
    DotAssets assets;
    const std::vector<std::uint8_t> rgba(500 * 500 * 4, 120);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(write_png(assets.dir / "UI" / ("big" + std::to_string(i) + ".png"), 500, 500,
                              rgba.data()));
    Harness h(in_menu(assets, VideoMode::Offscreen));
    run_until_settled(h, "rm_menu");
    const GpuBackend& gpu = *h.engine().gfx().gpu();
    const std::size_t menu = gpu.texture_bytes();
    room_goto_ext("rm_menu_map");
    run_until_settled(h, "rm_menu_map");
    const std::size_t map = gpu.texture_bytes();
    for (int i = 0; i < 40; ++i)
        loadSprite("UI/big" + std::to_string(i) + ".png", "spr_big" + std::to_string(i));
    const std::size_t page = std::size_t{SpriteAtlas::page_size} * SpriteAtlas::page_size * 4;
    EXPECT_GE(gpu.texture_bytes() - map, 10 * page);
    room_goto_ext("rm_menu");
    run_until_settled(h, "rm_menu");
    h.run_frames(2);
    EXPECT_EQ(gpu.texture_bytes(), menu) << "the menu holds what it held before";
}

TEST(SpriteCache, LoadsEachNameOncePerRoomAndAgainAfterAChange) {
    DotAssets assets;
    Harness h(in_menu(assets));
    h.run_until_room("rm_menu");
    SpriteStore& store = h.engine().gfx().sprites();
    const std::size_t before = store.count();
    const SpriteId a = loadSprite("UI/dot.png", "spr_dot");
    EXPECT_EQ(load_sprite("spr_dot", "UI/dot.png"), a) << "a live picture is not loaded again";
    EXPECT_EQ(store.count(), before + 1);
    EXPECT_EQ(store.get(a)->xorigin, 4);
    EXPECT_EQ(store.get(a)->yorigin, 3);
    const SpriteId b = loadSprite("UI/dot.png", "spr_other_name");
    EXPECT_NE(a, b) << "one slot per name";

    room_goto_ext("rm_menu_map");
    h.run_until_room("rm_menu_map");
    EXPECT_FALSE(store.exists(a));
    EXPECT_FALSE(store.exists(b));
    const SpriteId again = loadSprite("UI/dot.png", "spr_dot");
    EXPECT_TRUE(store.exists(again));
    EXPECT_NE(again, a);
}

TEST(SpriteCache, AMissingOrBrokenFileGivesTheGearForTheRestOfTheRunLoggedOnce) {
    DotAssets assets;
    auto o = in_menu(assets);
    std::ofstream(o.assets_dir / "UI" / "broken.png") << "not a png";
    Harness h(o);
    h.run_until_room("rm_menu");
    const SpriteId gear = spr_gear();
    const Sprite* g = h.engine().gfx().sprites().get(gear);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width, gear_size) << "drawn in code when the art has no UI/spr_gear.png";
    EXPECT_EQ(g->xorigin, gear_size / 2);
    for (const char* path : {"UI/missing.png", "UI/broken.png", "UI/anim.json", "../secret.png"}) {
        SCOPED_TRACE(path);
        const std::string name = std::string("spr_") + path;
        EXPECT_EQ(loadSprite(path, name), gear);
        room_goto_ext("rm_menu_map");
        h.run_until_room("rm_menu_map");
        EXPECT_EQ(load_sprite(name, path), gear) << "the name keeps the gear";
        room_goto_ext("rm_menu");
        h.run_until_room("rm_menu");
        int lines = 0;
        for (const auto& l : h.log_lines())
            lines += l.find("sprite load error: " + std::string(path)) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    EXPECT_TRUE(h.engine().gfx().sprites().exists(gear));
    EXPECT_FALSE(sprite_safe_delete(gear));
    EXPECT_TRUE(h.engine().gfx().sprites().exists(gear));
}

// Two skeleton files sharing one atlas, "UI/pair.atlas", as exports do; one has a two-colour
// tint, which is not played and is said once a run however often the file is loaded.
TEST(SpriteCache, SkeletonsFindTheirSharedAtlasAndSayOnceWhatIsNotPlayed) {
    DotAssets assets;
    std::ofstream(assets.dir / "UI" / "pair.atlas")
        << "dot.png\n\tsize: 8, 6\ndot\n\tbounds: 0, 0, 8, 6\n";
    const std::string skeleton = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "dot" DARK}],
        "skins": [{"name": "default", "attachments": {"s": {"dot": {}}}}]})";
    for (const char* side : {"left", "right"}) {
        std::string text = skeleton;
        text.replace(text.find("DARK"), 4,
                     side == std::string("left") ? R"(, "dark": "000000")" : "");
        std::ofstream(assets.dir / "UI" / ("pair-" + std::string(side) + ".json")) << text;
    }
    Harness h(in_menu(assets));
    h.run_until_room("rm_menu");
    for (int room = 0; room < 2; ++room) {
        for (const char* side : {"left", "right"}) {
            const std::string path = "UI/pair-" + std::string(side) + ".json";
            const SpriteId s = loadSprite(path, path);
            const Sprite* sp = h.engine().gfx().sprites().get(s);
            ASSERT_TRUE(sp && sp->is_skeleton()) << path;
            EXPECT_EQ(sp->width, 8);
        }
        room_goto_ext(room == 0 ? "rm_menu_map" : "rm_menu");
        h.run_until_room(room == 0 ? "rm_menu_map" : "rm_menu");
    }
    int notes = 0;
    for (const auto& l : h.log_lines())
        if (l.find("read but not played") != std::string::npos) {
            ++notes;
            EXPECT_NE(l.find("UI/pair-left.json"), std::string::npos) << l;
            EXPECT_NE(l.find("slot \"s\": the dark colour"), std::string::npos) << l;
        }
    EXPECT_EQ(notes, 1);
}

TEST(SpriteCache, TheArtsOwnGearPictureWinsWhenItExists) {
    DotAssets assets;
    auto o = in_menu(assets);
    const std::vector<std::uint8_t> rgba(10 * 12 * 4, 255);
    write_png(o.assets_dir / "UI" / "spr_gear.png", 10, 12, rgba.data());
    Harness h(o);
    const Sprite* g = h.engine().gfx().sprites().get(spr_gear());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width, 10);
    EXPECT_EQ(g->height, 12);
}

TEST(SpriteCache, ScreenPicturesExistOnlyWhereAGamePictureDoesAndRegisteredOnesAreFreed) {
    DotAssets assets;
    {
        Harness h(in_menu(assets));
        EXPECT_FALSE(screen_to_sprite());
    }
    Harness h(in_menu(assets, VideoMode::Offscreen));
    h.run_until_room("rm_menu");
    h.run_frames(2);
    const SpriteId kept = screen_to_sprite(false), registered = screen_to_sprite(true);
    SpriteStore& store = h.engine().gfx().sprites();
    ASSERT_TRUE(store.exists(kept));
    EXPECT_EQ(store.get(kept)->width, h.engine().gfx().port_width());
    room_goto_ext("rm_menu_map");
    h.run_until_room("rm_menu_map");
    EXPECT_TRUE(store.exists(kept));
    EXPECT_FALSE(store.exists(registered));
}

TEST(Rooms, EveryRoomOfTheGameExists) {
    Harness h;
    for (const char* room :
         {"rm_start", "rm_free_res", "rm_inter", "rm_menu", "rm_menu_map", "rm_langSel",
          "rm_age_input", "rm_zagotovka", "rm_game_tracing", "rm_game_find_woods", "rm_game_bridge",
          "rm_game_platformer", "rm_game_race", "rm_game_assemble", "rm_game_popit", "rm_game_bath",
          "rm_game_coloring_gallery", "rm_game_coloring", "rm_path_redactor"})
        EXPECT_NE(h.engine().rooms().find(room), nullptr) << room;
}

TEST(Rooms, GameRoomsHaveTheHomeButtonWhereTheTableSaysSo) {
    Harness h;
    h.run_until_room("rm_menu");
    EXPECT_EQ(h.count("btnHome"), 0);
    for (const auto& [room, home] :
         std::vector<std::pair<std::string, int>>{{"rm_menu_map", 1},
                                                  {"rm_game_tracing", 1},
                                                  {"rm_game_bridge", 1},
                                                  {"rm_game_coloring", 0},
                                                  {"rm_inter", 0},
                                                  {"rm_game_race", 1}}) {
        room_goto_ext(room);
        h.run_until_room(room);
        EXPECT_EQ(h.count("btnHome"), home) << room;
        if (auto* b = h.world().first<Entity>(); b && home) {
            auto homes = h.world().all("btnHome");
            EXPECT_EQ(homes.front()->xstart, 68);
            EXPECT_EQ(homes.front()->ystart, 67);
            // At its room start it keeps that distance to the visible area's corner.
            EXPECT_EQ(homes.front()->x, 68 + g().view_x);
            EXPECT_EQ(homes.front()->y, 67 + g().view_y);
            EXPECT_EQ(homes.front()->depth, -100);
        }
    }
}

}  // namespace
}  // namespace lt::test
