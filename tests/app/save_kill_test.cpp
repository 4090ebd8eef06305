// Saves survive a killed process: save-loop (built beside this program) saves every map, the
// consent file and a colouring picture's saves in a loop and is killed with SIGKILL at a random
// moment, over and over, on one save folder. After each kill every file holds either what it held
// before the save that was cut or what that save wrote: never a damaged, missing or older file; and
// the next launch loads every map without an error line.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/gfx/byte_buffer.h"
#include "platform/gfx/png.h"
#include "tests/harness/harness.h"

extern char** environ;

namespace lt::test {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> map_files{"setting.map",  "progress.map", "upd.map",
                                         "priority.map", "metrica.map",  "coloring_progress.map"};
// The colouring picture's colour map, pixel counts and preview.
const std::string colour_map = "saves/balloon.map", pixel_counts = "saves/balloonpix_cnt",
                  preview = "saves/save_spr_preview_balloon.png";

// LT_KILL_ITERATIONS runs longer by hand.
int iterations() {
    const char* n = std::getenv("LT_KILL_ITERATIONS");
    return n ? std::max(1, std::atoi(n)) : 150;
}

struct LoopRun {
    std::vector<std::string> lines;
    bool started = false;
};

// Starts save-loop, kills it `delay` after it reported its start (or `delay` after launch when
// `during_startup`), and returns what it reported.
LoopRun run_and_kill(const fs::path& save_dir, std::chrono::microseconds delay, bool during_startup) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "save-loop";
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string save = save_dir.string(), assets = assets_dir().string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(save.c_str()),
                    const_cast<char*>(assets.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program.string());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    LoopRun run;
    std::string pending;
    char buf[4096];
    const auto read_some = [&] {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) return false;
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            run.lines.push_back(pending.substr(0, eol));
            if (run.lines.back().rfind("start ", 0) == 0) run.started = true;
            pending.erase(0, eol + 1);
        }
        return true;
    };
    if (during_startup) {
        std::this_thread::sleep_for(delay);
    } else {
        while (!run.started && read_some()) {
        }
        std::this_thread::sleep_for(delay);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (read_some()) {
    }
    ::close(out[0]);
    return run;
}

// The round a file holds: "save_round" of a map (0 without), "init" of the consent file, region
// 0's colour or count and the preview's colour in the colouring saves; -1 for a file that is
// damaged or missing.
long held_round(const Files& files, const std::string& file) {
    if (file == colour_map) {
        const MapLoad loaded = files.load_map(file);
        const auto it = loaded.map.find("0");
        if (loaded.status != LoadStatus::Ok || it == loaded.map.end()) return -1;
        return it->get<long>();
    }
    if (file == pixel_counts) {
        const auto buffer = ByteBuffer::load(files.path_of(file));
        return buffer && buffer->size() == 512 ? static_cast<long>(buffer->read_u32(0)) : -1;
    }
    if (file == preview) {
        Image image;
        if (!read_png(files.path_of(file), image, nullptr)) return -1;
        return image.rgba[0] | image.rgba[1] << 8 | image.rgba[2] << 16;
    }
    if (file == "consent_info") {
        const auto ini = files.load_ini(file);
        const auto init = ini ? ini->get("consent", "init") : std::nullopt;
        return init ? std::atol(init->c_str()) : -1;
    }
    const MapLoad loaded = files.load_map(file);
    if (loaded.status != LoadStatus::Ok) return -1;
    const auto it = loaded.map.find("save_round");
    return it == loaded.map.end() ? 0 : it->get<long>();
}

TEST(SaveKill, EveryFileIsTheOldOrTheNewOneAfterAKill) {
    const fs::path save_dir = make_temp_dir("lt-kill");
    Log log;
    const Files files(save_dir, log);
    std::vector<std::string> all_files = map_files;
    all_files.insert(all_files.end(), {"consent_info", colour_map, pixel_counts, preview});

    std::mt19937_64 rng(20261229);
    std::printf("save kill: seed 20261229, %d kills\n", iterations());
    std::map<std::string, long> held;  // what each file held after the last kill; absent: none
    int unreported_saves = 0, cut_writes = 0;  // figures of where the kills landed
    const auto started = Clock::now();
    int kills = 0;
    for (int i = 0; i < iterations(); ++i, ++kills) {
        const bool during_startup = i % 5 == 4;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, during_startup ? 400000 : 30000)(rng));
        const LoopRun run = run_and_kill(save_dir, delay, during_startup);

        long start = -1;
        std::map<std::string, long> reported;
        for (const std::string& line : run.lines) {
            std::istringstream in(line);
            std::string what;
            long round = 0;
            in >> what;
            ASSERT_NE(what, "error") << "kill " << i << ": the launch found " << line;
            in >> round;
            if (what == "start")
                start = round;
            else
                reported[what] = round;
        }
        for (const std::string& file : all_files) {
            const long now = held_round(files, file);
            // Before this run: the file's last round, or none yet (start-up may then make it
            // with round 0).
            std::vector<long> allowed = held.count(file) && held[file] >= 0
                                            ? std::vector<long>{held[file]}
                                            : std::vector<long>{-1, 0};
            if (start >= 0) {
                // The last save reported, and the one that may have been cut.
                if (reported.count(file)) allowed = {reported[file]};
                allowed.push_back((reported.count(file) ? reported[file] : start) + 1);
            }
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), now), allowed.end())
                << "kill " << i << ": " << file << " holds round " << now;
            if (start >= 0 && now == allowed.back()) ++unreported_saves;
            held[file] = now;
            // The game never reads a temporary file; removed here so each is counted once.
            if (fs::remove(save_dir / (file + ".tmp"))) ++cut_writes;
        }
        if (HasFailure()) break;
    }
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf(
        "save kill: %d kills in %.1f s; %d temporary files left by cut writes, %d saves "
        "done but not yet reported; setting.map at round %ld\n",
        kills, took, cut_writes, unreported_saves, held["setting.map"]);
    fs::remove_all(save_dir);
}

}  // namespace
}  // namespace lt::test
