// Skeleton files that are broken in every way we can think of are refused with a message, and
// never crash or hang, whether read on the spot or ahead on the loader; a skeleton read ahead is
// the skeleton read on the spot; features we read but do not play are named in one log line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/log.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;

fs::path fixture(const std::string& name) {
    return fs::path(LT_TESTS_DIR) / "platform" / "skeleton" / name;
}

// A folder of files for one case, removed afterwards.
class CaseFolder {
public:
    CaseFolder() : dir_(lt::test::make_temp_dir("lt-skel-load")) {}
    ~CaseFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    fs::path copy(const std::string& fixture_name) const {
        fs::copy_file(fixture(fixture_name), dir_ / fixture_name);
        return dir_ / fixture_name;
    }
    fs::path path(const std::string& name) const { return dir_ / name; }

private:
    fs::path dir_;
};

// Loads the file read ahead on the store's loader: null exactly when `on_the_spot` is, with the
// same error.
std::shared_ptr<const lt::SkeletonData> load_ahead(const fs::path& file, lt::SpriteStore& store,
                                                   const std::string& on_the_spot) {
    lt::read_skeleton_ahead(file.string(), store);
    std::string error;
    auto data = lt::load_skeleton(file.string(), store, &error);
    EXPECT_EQ(error, on_the_spot) << "read ahead";
    EXPECT_EQ(store.waiting_ahead(), 0u);
    return data;
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the fixture's bones and slots and replaces what follows them.
const char* bones = R"("bones": [{"name": "root"}, {"name": "b", "parent": "root"}],
    "slots": [{"name": "s", "bone": "b"}])";

struct BadFile {
    const char* what;
    std::string json;
    const char* message;  // part of the error
};

TEST(SkeletonLoad, MalformedFilesAreRefusedWithAReason) {
    const std::string b = bones;
    const std::vector<BadFile> cases = {
        {"truncated", R"({"bones": [{"name": "root"})", "not JSON"},
        {"not JSON at all", "hello, skeleton", "not JSON"},
        {"empty", "", "not JSON"},
        {"a list", "[1, 2]", "not a JSON object"},
        {"deep nesting", std::string(100000, '['), "nested too deeply"},
        {"Spine 3", R"({"skeleton": {"spine": "3.8.99"}, "bones": [{"name": "root"}]})",
         "unsupported Spine version"},
        {"no bones", R"({"slots": []})", "no bones"},
        {"bones as an object", R"({"bones": {"name": "root"}})", "not a list"},
        {"a name that is a number", R"({"bones": [{"name": 5}]})", "not a string"},
        {"a number that is text", R"({"bones": [{"name": "root", "x": "12"}]})", "not a number"},
        {"a number too large", R"({"bones": [{"name": "root", "x": 1e400}]})", ""},
        {"parents in a cycle",
         R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
         "not a bone defined before it"},
        {"its own parent", R"({"bones": [{"name": "root"}, {"name": "a", "parent": "a"}]})",
         "not a bone defined before it"},
        {"two roots", R"({"bones": [{"name": "root"}, {"name": "r2"}]})", "only the first bone"},
        {"a bone twice", R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
         "defined twice"},
        {"a slot on a missing bone",
         R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})",
         "no bone \"nope\""},
        {"an unknown blend",
         R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "blend": "glow"}]})",
         "unknown blend mode"},
        {"a bad colour",
         R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "ff00zz"}]})",
         "bad colour"},
        {"skins as an object (Spine 3)", "{" + b + R"(, "skins": {"default": {}}})", "not a list"},
        {"an unknown attachment type",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"x": {"type": "hologram"}}}}]})",
         "unknown attachment type"},
        {"a region without an atlas",
         "{" + b + R"(, "skins": [{"name": "default", "attachments": {"s": {"pic": {}}}}]})",
         "no atlas"},
        {"a huge vertex count",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertexCount": 1000000000, "vertices": [0, 0]}}}}]})",
         "vertex count out of range"},
        {"a negative vertex count",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertexCount": -3, "vertices": []}}}}]})",
         "vertex count out of range"},
        {"a huge bone count in weights",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertexCount": 1, "vertices": [1000000000, 0, 0, 0, 1]}}}}]})",
         "bad bone count"},
        {"weights on a missing bone",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertexCount": 1, "vertices": [1, 99, 0, 0, 1]}}}}]})",
         "does not exist"},
        {"weights that run short",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"box": {"type": "boundingbox", "vertexCount": 2, "vertices": [1, 0, 0, 0, 1]}}}}]})",
         "end early"},
        {"a triangle on a missing vertex",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "vertices": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 7]}}}}]})",
         "vertex that does not exist"},
        {"a linked mesh without its parent",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "linkedmesh", "parent": "ghost"}}}}]})",
         "no parent mesh"},
        {"a clipping end on a missing slot",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"c": {"type": "clipping", "end": "nope", "vertexCount": 3, "vertices": [0, 0, 1, 0, 0, 1]}}}}]})",
         "no slot \"nope\""},
        {"an IK pair that is not parent and child",
         R"({"bones": [{"name": "root"}, {"name": "a", "parent": "root"}, {"name": "c", "parent": "root"}],
             "ik": [{"name": "k", "bones": ["a", "c"], "target": "root"}]})",
         "child of the first"},
        {"a transform on a missing target",
         "{" + b + R"(, "transform": [{"name": "t", "bones": ["b"], "target": "nope"}]})",
         "no bone \"nope\""},
        {"keys on a missing bone",
         "{" + b + R"(, "animations": {"a": {"bones": {"nope": {"rotate": [{}]}}}}})",
         "no bone \"nope\""},
        {"keys on a missing slot",
         "{" + b + R"(, "animations": {"a": {"slots": {"nope": {"alpha": [{}]}}}}})",
         "no slot \"nope\""},
        {"a key showing a missing attachment",
         "{" + b +
             R"(, "animations": {"a": {"slots": {"s": {"attachment": [{"name": "ghost"}]}}}}})",
         "no attachment \"ghost\""},
        {"deform keys for a missing attachment",
         "{" + b +
             R"(, "animations": {"a": {"attachments": {"default": {"s": {"ghost": {"deform": [{}]}}}}}}})",
         "no such attachment"},
        {"a missing event", "{" + b + R"(, "animations": {"a": {"events": [{"name": "boom"}]}}})",
         "no event \"boom\""},
        {"keys out of order",
         "{" + b +
             R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         "out of time order"},
        {"a key time far away",
         "{" + b + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"time": 1e300}]}}}}})",
         "out of range"},
        {"keys that are not a list",
         "{" + b + R"(, "animations": {"a": {"bones": {"b": {"rotate": {"time": 0}}}}}})",
         "not a list"},
        {"a short curve",
         "{" + b +
             R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"curve": [0.1]}, {"time": 1}]}}}}})",
         "too few numbers"},
        {"an unknown curve",
         "{" + b +
             R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"curve": "bouncy"}, {"time": 1}]}}}}})",
         "unknown curve"},
        {"a draw order moving a slot out of range",
         "{" + b +
             R"(, "animations": {"a": {"drawOrder": [{"offsets": [{"slot": "s", "offset": 5}]}]}}})",
         "out of range"},
        {"a path constraint on a slot that does not exist",
         "{" + b + R"(, "path": [{"name": "p", "bones": ["b"], "target": "nowhere"}]})",
         "no slot \"nowhere\""},
        {"an unknown rotate mode",
         "{" + b +
             R"(, "path": [{"name": "p", "bones": ["b"], "target": "s", "rotateMode": "wobble"}]})",
         "unknown rotateMode"},
        {"a path of one point",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"p": {"type": "path",
                 "vertexCount": 3, "vertices": [0, 0, 1, 1, 2, 2]}}}}]})",
         "two points at least"},
        {"a path without constant speed or lengths",
         "{" + b +
             R"(, "skins": [{"name": "default", "attachments": {"s": {"p": {"type": "path",
                 "constantSpeed": false, "vertexCount": 6,
                 "vertices": [0, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0]}}}}]})",
         "the length of each curve"},
        {"physics at 0 steps a second",
         "{" + b + R"(, "physics": [{"name": "q", "bone": "b", "fps": 0}]})", "fps"},
        {"physics without mass",
         "{" + b + R"(, "physics": [{"name": "q", "bone": "b", "mass": 0}]})", "mass"},
        {"keys of a physics constraint that does not exist",
         "{" + b + R"(, "animations": {"a": {"physics": {"q": {"mix": [{}]}}}}})",
         "no such physics constraint"},
        {"keys of a path constraint that does not exist",
         "{" + b + R"(, "animations": {"a": {"path": {"p": {"position": [{}]}}}}})",
         "no such path constraint"},
    };
    lt::SpriteStore store(nullptr);
    CaseFolder folder;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.write("bad.json", c.json);
        std::string error;
        EXPECT_EQ(lt::load_skeleton(file.string(), store, &error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(load_ahead(file, store, error), nullptr);
        EXPECT_EQ(lt::load_skeleton_sprite(file.string(), store), lt::no_sprite);
    }
    EXPECT_EQ(store.count(), 0u);
}

TEST(SkeletonLoad, AMissingOrBrokenAtlasOrPageIsRefused) {
    lt::SpriteStore store(nullptr);
    const std::string atlas = read_text(fixture("hero.atlas"));
    auto refused = [&](const CaseFolder& f, const std::string& message) {
        std::string error;
        EXPECT_EQ(lt::load_skeleton(f.path("hero.json").string(), store, &error), nullptr);
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(load_ahead(f.path("hero.json"), store, error), nullptr);
    };
    {
        SCOPED_TRACE("no file");
        CaseFolder f;
        refused(f, "missing file");
    }
    {
        SCOPED_TRACE("no atlas");
        CaseFolder f;
        f.copy("hero.json");
        refused(f, "no atlas");
    }
    {
        SCOPED_TRACE("no page picture");
        CaseFolder f;
        f.copy("hero.json");
        f.copy("hero.atlas");
        refused(f, "missing file");
    }
    {
        SCOPED_TRACE("a page that is not a picture");
        CaseFolder f;
        f.copy("hero.json");
        f.copy("hero.atlas");
        f.write("hero.png", "not a png");
        refused(f, "not a picture");
    }
    {
        SCOPED_TRACE("a setup pose beyond the floats of the pose");
        CaseFolder f;
        std::string json = read_text(fixture("hero.json"));
        const std::string root = R"({ "name": "root" })";
        json.replace(json.find(root), root.size(), R"({ "name": "root", "x": 1e100 })");
        f.write("hero.json", json);
        f.copy("hero.atlas");
        f.copy("hero.png");
        refused(f, "setup pose reaches beyond");
    }
    struct AtlasCase {
        const char* what;
        std::string from, to, message;
    };
    const std::vector<AtlasCase> atlas_cases = {
        {"a missing region", "arm\n\tbounds: 20, 0, 24, 8\n", "", "no atlas region \"arm\""},
        {"a page outside the folder", "hero.png", "../hero.png", "beside the atlas"},
        {"a page name longer than the system allows", "hero.png", std::string(300, 'p') + ".png",
         "missing file"},
        {"a bad number", "bounds: 20, 0, 24, 8", "bounds: 20, zero, 24, 8", "bad value"},
        {"a region outside its page", "bounds: 40, 36, 16, 16", "bounds: 60, 60, 16, 16",
         "outside its page"},
        {"a bad rotation", "bounds: 40, 36, 16, 16", "bounds: 40, 36, 16, 16\n\trotate: 45",
         "bad value"},
    };
    for (const AtlasCase& c : atlas_cases) {
        SCOPED_TRACE(c.what);
        CaseFolder f;
        f.copy("hero.json");
        f.copy("hero.png");
        std::string text = atlas;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        f.write("hero.atlas", text);
        refused(f, c.message);
    }
    EXPECT_EQ(store.count(), 0u);
}

// With a GPU the loader decodes the atlas pages ahead and the load only uploads them: the same
// bones, slots, animations, setup triangles and page pixels as a load on the spot; a broken page
// is refused the same way.
TEST(SkeletonLoad, ASkeletonReadAheadIsTheSkeletonReadOnTheSpot) {
    lt::test::HarnessOptions o;
    o.video = lt::VideoMode::Offscreen;
    o.start = false;
    o.register_types = [](lt::Engine&) {};
    lt::test::Harness h(o);
    lt::SpriteStore& store = h.engine().gfx().sprites();
    lt::GpuBackend* gpu = store.backend();
    ASSERT_TRUE(gpu);
    auto pixels = [&](const lt::SkeletonData& d) {
        std::vector<std::vector<std::uint8_t>> out;
        for (const lt::skel::AtlasPage& p : d.pages)
            out.push_back(p.texture ? gpu->read_texture_region(p.texture->handle(), 0, 0, p.width,
                                                               p.height)
                                    : std::vector<std::uint8_t>{});
        return out;
    };
    for (const char* name : {"hero.json", "shot.json"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto spot = lt::load_skeleton(fixture(name).string(), store, &error);
        ASSERT_TRUE(spot) << error;
        const auto ahead = load_ahead(fixture(name), store, "");
        ASSERT_TRUE(ahead);
        EXPECT_EQ(ahead->bones.size(), spot->bones.size());
        EXPECT_EQ(ahead->slots.size(), spot->slots.size());
        EXPECT_EQ(lt::skeleton_animation_names(*ahead), lt::skeleton_animation_names(*spot));
        EXPECT_EQ(lt::skeleton_skin_names(*ahead), lt::skeleton_skin_names(*spot));
        const lt::skel::PosedMesh &a = ahead->setup_mesh, &b = spot->setup_mesh;
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t i = 0; i < a.vertices.size(); ++i) {
            EXPECT_EQ(a.vertices[i].x, b.vertices[i].x) << i;
            EXPECT_EQ(a.vertices[i].y, b.vertices[i].y) << i;
            EXPECT_EQ(a.vertices[i].u, b.vertices[i].u) << i;
            EXPECT_EQ(a.vertices[i].v, b.vertices[i].v) << i;
        }
        ASSERT_EQ(a.runs.size(), b.runs.size());
        for (std::size_t i = 0; i < a.runs.size(); ++i) {
            EXPECT_TRUE(a.runs[i].texture) << "run " << i << " draws from an uploaded page";
            EXPECT_EQ(a.runs[i].first, b.runs[i].first);
            EXPECT_EQ(a.runs[i].count, b.runs[i].count);
        }
        ASSERT_EQ(ahead->pages.size(), spot->pages.size());
        EXPECT_EQ(pixels(*ahead), pixels(*spot));
    }
    CaseFolder f;
    f.copy("hero.json");
    f.copy("hero.atlas");
    f.write("hero.png", "\x89PNG\r\n\x1a\nbroken");
    std::string error;
    EXPECT_EQ(lt::load_skeleton(f.path("hero.json").string(), store, &error), nullptr);
    EXPECT_NE(error.find("hero.png"), std::string::npos) << error;
    EXPECT_EQ(load_ahead(f.path("hero.json"), store, error), nullptr);
}

// An export often shares one atlas between several skeleton files.
TEST(SkeletonLoad, TheAtlasIsTheOneGivenOrNamedAfterTheFileOrTheFoldersOnlyOne) {
    const std::string broken = "hero.png\n\tsize: 64, 64\ntorso\n\tbounds: 0, 0, 99, 99\n";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> atlases;  // name, "" for the fixture's
        std::string given;    // the atlas asked for by name, if any
        std::string message;  // empty: it loads
    };
    const std::vector<Case> cases = {
        {"named after the file", {{"hero-pro.atlas", ""}, {"hero.atlas", broken}}, "", ""},
        {"named without the last dash-part", {{"hero.atlas", ""}, {"other.atlas", broken}}, "", ""},
        {"the only one in the folder", {{"shared.atlas", ""}}, "", ""},
        {"given, beating the one named after the file",
         {{"hero-pro.atlas", broken}, {"given.atlas", ""}},
         "given.atlas",
         ""},
        {"two in the folder and none named after the file",
         {{"a.atlas", ""}, {"b.atlas", ""}},
         "",
         "tried hero-pro.atlas, hero-pro.atlas.txt, hero.atlas, hero.atlas.txt and the only "
         ".atlas file of"},
        {"none at all", {}, "", "(it has 0)"},
    };
    lt::SpriteStore store(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseFolder f;
        fs::copy_file(fixture("hero.json"), f.path("hero-pro.json"));
        f.copy("hero.png");
        for (const auto& [name, text] : c.atlases)
            f.write(name, text.empty() ? read_text(fixture("hero.atlas")) : text);
        std::string error;
        auto data = lt::load_skeleton(f.path("hero-pro.json").string(), store, &error, nullptr,
                                      c.given.empty() ? "" : f.path(c.given).string());
        if (c.message.empty()) {
            EXPECT_TRUE(data) << error;
        } else {
            EXPECT_FALSE(data);
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

TEST(SkeletonLoad, UnplayedFeaturesAreNamedOnceAndUnknownNamesAreRefusedAtRunTime) {
    CaseFolder f;
    const fs::path file = f.write("extra.json", R"({
        "skeleton": {"spine": "4.2.11"},
        "bones": [{"name": "root"}, {"name": "b", "parent": "root"}],
        "slots": [{"name": "s", "bone": "b", "dark": "000000"},
                  {"name": "shade", "bone": "b", "blend": "multiply"}],
        "path": [{"name": "p", "bones": ["b"], "target": "s"}],
        "physics": [{"name": "q", "bone": "b"}],
        "animations": {"a": {"physics": {"q": {"mix": [{}]}}, "path": {"p": {"mix": [{}]}},
                             "slots": {"s": {"sequence": [{}], "glow": [{}]}},
                             "bones": {"b": {"wobble": [{}]}}, "sparkle": {}}}
    })");
    lt::SpriteStore store(nullptr);
    lt::Log log;
    log.set_capture(true);
    log.set_echo(false);
    std::string error;
    auto data = lt::load_skeleton(file.string(), store, &error, &log);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(log.captured().size(), 1u);
    const std::string& line = log.captured().front();
    for (const char* part :
         {"slot \"s\": the dark colour", "slot \"shade\": multiply blending",
          "animation \"a\" slot \"s\" sequence", "animation \"a\" slot \"s\" glow: unknown",
          "animation \"a\" bone \"b\" wobble: unknown",
          "animation \"a\": unknown part \"sparkle\""})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    EXPECT_EQ(line.find("path"), std::string::npos) << "path constraints are played: " << line;
    EXPECT_EQ(line.find("physics"), std::string::npos) << line;
    lt::SkeletonInstance s(data);
    EXPECT_FALSE(s.set_animation("fly"));
    EXPECT_EQ(s.animation(), "a");
    EXPECT_FALSE(s.set_animation("a", true, 99)) << "tracks are limited";
    EXPECT_FALSE(s.advance(std::numeric_limits<double>::infinity()))
        << "an endless advance is ignored";
}

}  // namespace
