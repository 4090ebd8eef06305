#pragma once
// The parental gate: a box that asks a sum up to 10 and offers four answer buttons. The right
// answer performs the caller's success user event (14 on buttons); a wrong answer, the close
// button, a tap outside the box and the back key close it, performing the caller's fail event
// when one was given. There is no second try.

#include <optional>
#include <string>
#include <vector>

#include "shell/touch/mt_obj.h"

namespace lt {

class captcha_dlg : public mtObj {
    LT_ENTITY(captcha_dlg, mtObj)

    EntityId obj;                // the caller
    int ev = 14;                 // the caller's user event on success
    std::optional<int> fail_ev;  // the caller's user event on failure; none: nothing
    // Reported when the gate closes, with the result ("1", "0", "-1") appended to the last text.
    std::optional<std::vector<std::string>> metrics_event_array;
    int num1 = 0, num2 = 0, num3 = 0;  // the addends and their sum, the right answer
    std::string task_string;           // "3 + 4 = ?"
    int otvet = -1;                    // the answer given; -1 none
    EntityId ist, istt;                // its screen locker and its close button

    void on_create() override;
    void on_user_event(int n) override;
    void on_back_key() override;
    void on_draw() override;
    void on_destroy() override;

private:
    // The sum, three other values 0..10, all different, shuffled.
    std::vector<int> answer_values() const;
    // Removes every gate, every answer button and this gate's locker and close button.
    void close_all();
};

inline constexpr int captcha_fail_event = 1;
inline constexpr int captcha_pass_event = 2;
inline constexpr int captcha_answer_event = 3;

// Opens the gate for `caller`; `success_event` is 14 for every button.
void captcha(EntityId caller, int success_event, std::optional<int> fail_event = std::nullopt,
             std::optional<std::vector<std::string>> metrics_event_array = std::nullopt);

}  // namespace lt
