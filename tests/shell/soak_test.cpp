// The soak: every registered room, entered the normal way, takes 20,000 frames of random touches
// and drags, the back key, room changes and async system messages (well-formed and malformed)
// from a printed seed, in 100 rounds. Each round ends by entering the room again, where the
// entity and sprite counts and the allocated memory are read: they must stay flat. Error lines
// are allowed only in a frame that delivered a malformed message.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/device/ad_service.h"
#include "shell/rooms/room_change.h"
#include "tests/harness/random_fingers.h"
#include "tests/shell/process_memory.h"

namespace lt::test {
namespace {

constexpr std::uint64_t soak_seed = 20261229;
constexpr int soak_rounds = 100;
constexpr int frames_per_round = 200;

// The rooms a random change may go to: every room a child can reach (not the pass-through and
// curtain rooms, which only the room change and the ads enter).
std::vector<std::string> change_targets() {
    std::vector<std::string> out;
    for (const std::string& r : rooms_but_start())
        if (r != rm_free_res && r != "rm_inter") out.push_back(r);
    return out;
}

// The room's own seed (FNV-1a of its name), so rooms added later leave the others' runs as they
// were; LT_SOAK_SEED replaces the base to explore other runs.
std::uint64_t room_seed(const std::string& room) {
    const char* base = std::getenv("LT_SOAK_SEED");
    std::uint64_t h = base ? std::strtoull(base, nullptr, 10) : soak_seed;
    for (unsigned char c : room) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct SoakMessage {
    Message message;
    bool malformed = false;
};

// An async system message as the platform services send them, or one broken in the ways a
// service could break it: no "id", an "id" that is not a text, an unknown id, values of the
// wrong type, or no key-value map at all.
SoakMessage random_message(RandomFingers& r) {
    static const std::vector<Message> good{
        {{"id", "iron_source"}, {"type", "inter"}, {"action", "load"}, {"sta", 1}},
        {{"id", "iron_source"}, {"type", "inter"}, {"action", "load"}, {"sta", 0}},
        {{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", 1}},
        {{"id", "iron_source"}, {"type", "inter"}, {"action", "show"}, {"sta", 0}},
        {{"id", "iron_source"}, {"type", "banner"}, {"action", "load"}, {"sta", 1}},
        {{"id", "admob"}, {"type", "inter"}, {"action", "close"}, {"sta", 1}},
        {{"id", "remote_config"}, {"fetch", 1}},
        {{"id", "remote_config"}, {"fetch", 0}},
        {{"id", "Update"}, {"event", "Flexible_close"}},
        {{"id", "Update"}, {"event", "Immediate_close"}},
        {{"id", "Update"}, {"event", "Last_ver"}},
        {{"id", "assets_copy"}},
        {{"id", "remote_assets"}, {"event", "progress"}, {"lang", "fr"}, {"progress", 0.5}},
        {{"id", "IPromo"}, {"ready", 1}},
        {{"id", "SPromo"}, {"ready", 1}},
        {{"id", "InterPromo"}, {"ready", 0}},
    };
    static const std::vector<Message> broken{
        {{"type", "inter"}, {"action", "close"}, {"sta", 1}},
        {{"id", 7}, {"type", "inter"}},
        {{"id", nullptr}},
        {{"id", "no_such_service"}, {"event", "close"}},
        {{"id", "iron_source"}, {"type", 5}, {"action", {1, 2}}, {"sta", "one"}},
        {{"id", "iron_source"}, {"type", "inter"}, {"action", "close"}, {"sta", {{"x", 1}}}},
        {{"id", "admob"}, {"type", nullptr}, {"action", 3}},
        {{"id", "remote_config"}, {"fetch", "soon"}},
        {{"id", "remote_config"}, {"fetch", {1}}},
        {{"id", "Update"}, {"event", 12}},
        {{"id", "remote_assets"}, {"event", {}}, {"lang", 3}, {"progress", "half"}},
        {{"id", "IPromo"}, {"ready", "yes"}},
        {{"id", "SPromo"}, {"ready", nullptr}, {"items", 4}},
        {{"id", "InterPromo"}, {"action", {{"close", true}}}},
        Message::array({"iron_source", "inter"}),
        Message("iron_source"),
        Message(42),
        Message(),
    };
    const bool malformed = r.chance() < 0.5;
    const auto& pool = malformed ? broken : good;
    const auto i = static_cast<std::size_t>(r.chance() * static_cast<double>(pool.size()));
    return {pool[std::min(i, pool.size() - 1)], malformed};
}

// No room change, transition, curtain or ad is under way.
bool calm(Harness& h) {
    return !h.world().room_change_pending() &&
           h.count("swap_room") + h.count("free_res_carrier") + h.count("zastavka") +
                   h.count("transition_to_menu_control") + h.count("inter_setup") +
                   h.count("ad_screen") ==
               0;
}

struct Reading {
    std::size_t entities = 0, sprites = 0, log_lines = 0;
    std::int64_t bytes = 0;
};

class Soak : public ::testing::TestWithParam<std::string> {
protected:
    // Runs one frame; an error line it printed must come from a malformed message it delivered.
    void frame(Harness& h, bool malformed_posted) {
        h.run_frames(1);
        const auto& lines = h.log_lines();
        for (; seen_lines_ < lines.size(); ++seen_lines_)
            if (!malformed_posted && lines[seen_lines_].find("[ERROR]") != std::string::npos)
                unexplained_.push_back("frame " + std::to_string(h.frame()) + " in " + h.room() +
                                       ": " + lines[seen_lines_]);
    }

    // Runs frames until the game is calm (fails the test after `max_frames`).
    // An interstitial on screen is closed as a child closes it.
    void settle(Harness& h, int max_frames) {
        for (int i = 0; i < max_frames && !calm(h); ++i) {
            if (h.count("ad_screen") > 0) h.engine().service<AdService>().close_interstitial();
            frame(h, false);
        }
        EXPECT_TRUE(calm(h)) << "still changing rooms or showing an ad in " << h.room();
    }

    std::vector<std::string> unexplained_;
    std::size_t seen_lines_ = 0;
};

TEST_P(Soak, TwentyThousandFramesOfEverything) {
    const std::string& room = GetParam();
    const std::uint64_t seed = room_seed(room);
    std::printf("soak in %s: seed %llu\n", room.c_str(), static_cast<unsigned long long>(seed));
    const auto started = std::chrono::steady_clock::now();

    HarnessOptions o;
    o.goto_room = room;
    o.seed = seed;
    Harness h(o);
    h.run_frames(5);
    RandomFingers r(h, seed);
    const auto targets = change_targets();
    std::vector<Reading> readings;
    int room_changes = 0, messages = 0, rounds_in_room = 0;
    for (int round = 0; round < soak_rounds; ++round) {
        for (int f = 0; f < frames_per_round; ++f) {
            r.step();
            if (r.chance() < 0.004) h.back();
            bool malformed = false;
            if (r.chance() < 0.02) {
                SoakMessage m = random_message(r);
                malformed = m.malformed;
                h.post(std::move(m.message));
                ++messages;
            }
            if (r.chance() < 0.004 && calm(h)) {
                const auto t = static_cast<std::size_t>(r.chance() * targets.size());
                room_goto_ext(targets[std::min(t, targets.size() - 1)]);
                ++room_changes;
            }
            frame(h, malformed);
        }
        r.lift_all();
        settle(h, seconds(20));
        room_goto_ext(room);
        ++room_changes;
        settle(h, seconds(20));
        for (int i = 0; i < seconds(1); ++i) frame(h, false);
        if (h.room() == room) ++rounds_in_room;
        readings.push_back({h.world().entity_count(), h.world().sprites().count(),
                            h.log_lines().size(), allocated_bytes()});
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const auto max_of = [&](std::size_t from, std::size_t to, auto field) {
        std::size_t m = 0;
        for (std::size_t i = from; i < to; ++i) m = std::max<std::size_t>(m, field(readings[i]));
        return m;
    };
    const auto entities = [](const Reading& x) { return x.entities; };
    const auto sprites = [](const Reading& x) { return x.sprites; };
    const Reading& warm = readings[9];
    const Reading& last = readings.back();
    const std::int64_t grown = last.bytes - warm.bytes;
    // Log lines are kept by the harness: each may hold a few hundred bytes.
    const std::int64_t allowed =
        (4 << 20) + 512 * static_cast<std::int64_t>(last.log_lines - warm.log_lines);
    std::printf("soak in %s: %d frames in %.1f s, %d room changes, %d messages, %d of %d rounds "
                "ended in the room; entities %zu..%zu, sprites %zu..%zu, memory %+.2f MiB over "
                "the last 90 rounds (allowed %.2f)\n",
                room.c_str(), static_cast<int>(h.frame()), took, room_changes, messages,
                rounds_in_room, soak_rounds,
                max_of(0, 10, entities), max_of(10, readings.size(), entities),
                max_of(0, 10, sprites), max_of(10, readings.size(), sprites),
                static_cast<double>(grown) / (1 << 20), static_cast<double>(allowed) / (1 << 20));

    EXPECT_EQ(unexplained_, std::vector<std::string>{}) << "seed " << seed;
    EXPECT_LE(max_of(50, readings.size(), entities), max_of(0, 10, entities) + 8)
        << "entities pile up across room changes; seed " << seed;
    EXPECT_LE(max_of(50, readings.size(), sprites), max_of(0, 10, sprites) + 8)
        << "sprites pile up across room changes; seed " << seed;
    EXPECT_LE(grown, allowed) << "memory grows across room changes; seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, Soak, ::testing::ValuesIn(rooms_but_start()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lt::test
