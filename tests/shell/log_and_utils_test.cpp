// The log line format, its levels and the crash-report log; the small utilities.

#include <gtest/gtest.h>

#include <regex>

#include "shell/logging.h"
#include "shell/utils.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

class probe : public Entity {
    LT_ENTITY(probe, Entity)
    void on_alarm(int) override { logging(log_error, "boom"); }
    void on_user_event(int n) override { logging(n, "level " + std::to_string(n)); }
};

HarnessOptions probe_world() {
    HarnessOptions o;
    o.register_types = [](Engine& e) {
        e.types().add<probe>();
        e.rooms().add({.name = "room"});
    };
    o.first_room = "room";
    return o;
}

TEST(Logging, ALineCarriesTimeTagEntityAndEventAndErrorsReachTheCrashLog) {
    Harness h(probe_world());
    auto* p = h.world().create<probe>(0, 0);
    p->set_alarm(2, 1);
    h.run_frames(1);
    ASSERT_FALSE(h.log_lines().empty());
    EXPECT_EQ(h.log_lines().back(), "[09:30:00] [ERROR] [OBJECT : probe] [EVENT : 2] boom");
    const auto& crash = h.engine().log().crash_lines();
    ASSERT_FALSE(crash.empty());
    EXPECT_EQ(crash.back(), "[ERROR] [OBJECT : probe] [EVENT : 2] boom") << "without the time";
    const auto file = h.engine().files().read_text("crash_log.txt");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("[ERROR] [OBJECT : probe] [EVENT : 2] boom\n"), std::string::npos);

    // Levels: with debug_level 3 only warnings and errors are printed; only they are kept.
    const auto lines_before = h.log_lines().size(), crash_before = crash.size();
    for (int level = 0; level <= 5; ++level) h.world().perform_user(p->id(), level);
    std::vector<std::string> printed(h.log_lines().begin() + static_cast<long>(lines_before),
                                     h.log_lines().end());
    EXPECT_EQ(printed, (std::vector<std::string>{
                           "[09:30:00] [WARNING] [OBJECT : probe] [EVENT : 13] level 3",
                           "[09:30:00] [ERROR] [OBJECT : probe] [EVENT : 14] level 4",
                           "[09:30:00] [OBJECT : probe] [EVENT : 15] level 5"}));
    EXPECT_EQ(crash.size(), crash_before + 3);
    g().debug_level = 1;
    h.world().perform_user(p->id(), 1);
    EXPECT_EQ(h.log_lines().back(), "[09:30:00] [DEBUG] [OBJECT : probe] [EVENT : 11] level 1");
    EXPECT_EQ(crash.size(), crash_before + 3) << "level 1 and 2 stay out of the crash log";

    logging(log_warning, 2.5);
    EXPECT_EQ(h.log_lines().back(), "[09:30:00] [WARNING] [OBJECT : none] [EVENT : -1] 2.50")
        << "outside any event";
}

TEST(Logging, DlogPrintsEachValueAndAlwaysKeepsIt) {
    Harness h(probe_world());
    const auto crash_before = h.engine().log().crash_lines().size();
    dlog("use_rasc rs = ok", 3, 0.125, true);
    const auto& lines = h.log_lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"use_rasc rs = ok", "3", "0.13", "1"}));
    EXPECT_EQ(h.engine().log().crash_lines().size(), crash_before + 4);
    dlog_map({{"a", 1}, {"b", nullptr}});
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"LOG MAP", "a: 1", "b: undefined"}));
    dlog_map(nlohmann::json::array());
    EXPECT_EQ(lines.back(), "cant log. ITs not a map.");
}

TEST(Utils, SafeRealReadsWhatANumberCanBe) {
    struct Case {
        nlohmann::json value;
        double expected;
    };
    for (const Case& c :
         {Case{nullptr, 0}, Case{"", 0}, Case{"12 apples", 12}, Case{"-3", -3}, Case{"--3", -3},
          Case{"1e-5", 0.00001}, Case{"2.5e+2", 250}, Case{"e5", 5}, Case{"+7", 7},
          Case{"1.2.3", 1.2}, Case{"-", 0}, Case{"abc", 0}, Case{"x-4y", -4}, Case{"1e999", 0},
          Case{42, 42}, Case{0.5, 0.5}, Case{true, 1}, Case{nlohmann::json::array(), 0}}) {
        EXPECT_DOUBLE_EQ(safe_real(c.value), c.expected) << c.value.dump();
    }
    EXPECT_EQ(safe_real(std::optional<nlohmann::json>{}), 0) << "no value";
}

TEST(Utils, WrapKeepsAValueInsideItsRange) {
    struct Case {
        double value, max, expected;
    };
    for (const Case& c :
         {Case{0, 5, 0}, Case{5, 5, 5}, Case{6, 5, 0}, Case{13, 5, 1}, Case{-1, 5, 5},
          Case{-6, 5, 0}, Case{-7, 5, 5}, Case{-13, 5, 5}, Case{2.5, 5, 2.5}, Case{3, -1, 0}})
        EXPECT_DOUBLE_EQ(wrap(c.value, c.max), c.expected) << c.value << " in 0.." << c.max;
}

TEST(Utils, MembershipFilteringAndCreation) {
    EXPECT_FALSE(equals_to_oneof(std::string("a")));
    EXPECT_TRUE(equals_to_oneof(std::string("a"), "e", "a"));
    EXPECT_FALSE(equals_to_oneof(3, 1, 2));

    EXPECT_EQ(array_remVals<int>({1, 2, 3, 2}, {}), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(array_remVals<int>({1, 2, 3, 2}, {2}), (std::vector<int>{1, 3}));
    EXPECT_EQ(array_remVals<int>({2, 2}, {2}), std::nullopt) << "nothing left: no value";

    EXPECT_EQ(message_id({{"id", "assets_copy"}}), "assets_copy");
    EXPECT_EQ(message_id({{"id", 3}}), "");
    EXPECT_EQ(message_id("text"), "");

    Harness h(probe_world());
    Entity* e = ins_create(3, 4, "probe");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->depth, -1);
    EXPECT_EQ(e->x, 3);
    EXPECT_EQ(ins_create(0, 0, "no_such_type"), nullptr);
}

TEST(Utils, RandomDrawsAvoidTheExcludedValues) {
    Harness h(probe_world());
    int sevens = 0;
    for (int i = 0; i < 2000; ++i) {
        const long v = irandom_range_except(5, 9, 7);
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 9);
        sevens += v == 7;
    }
    EXPECT_EQ(sevens, 0) << "ten sevens in a row is a one-in-ten-million draw";
    EXPECT_EQ(irandom_range_except(7, 7, 7), 7) << "the tenth draw when nothing else is possible";

    for (int i = 0; i < 500; ++i) {
        const long v = irandom_ex(4, {0, 2, 4});
        EXPECT_TRUE(v == 1 || v == 3) << v;
        const long w = irandom_ex_(4, {0, 1, 2, 3}, 2);
        EXPECT_GE(w, 2);
    }
    EXPECT_EQ(irandom_ex(2, {0, 1, 2}), 0) << "no allowed value: logged, not an endless loop";
    EXPECT_FALSE(h.error_lines().empty());

    auto arr = irandom_arr(1, 6, 6);
    std::sort(arr.begin(), arr.end());
    EXPECT_EQ(arr, (std::vector<long>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(irandom_arr(1, 3, 5).size(), 3u);
}

}  // namespace
}  // namespace lt::test
