#pragma once
// Touch and keys. Up to five touch devices (device 0 is also the mouse on desktop), the back key,
// other keys, the mouse wheel and the right button. Events from the window system, the harness or
// an input script are queued and take effect at the start of the next frame, so every reader sees
// one consistent state per frame.

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

// Key codes are SDL key codes; the back key is the device's back key (Escape on desktop).
namespace keys {
inline constexpr int back = 0x4000010E;  // SDLK_AC_BACK
inline constexpr int escape = 27;
inline constexpr int tab = 9;
inline constexpr int shift_left = 0x400000E1;
inline constexpr int shift_right = 0x400000E5;
inline constexpr int ctrl_left = 0x400000E0;
inline constexpr int home = 0x4000004A;
inline constexpr int keypad_1 = 0x40000059;
inline constexpr int keypad_2 = 0x4000005A;
inline constexpr int keypad_3 = 0x4000005B;
inline constexpr int keypad_period = 0x40000063;
inline constexpr int backspace = 8;
inline constexpr int enter = 13;
inline constexpr int space = 32;
inline constexpr int del = 127;
inline constexpr int ctrl_right = 0x400000E4;
inline constexpr int f2 = 0x3B + 0x40000000;
inline constexpr int f10 = 0x43 + 0x40000000;
inline constexpr int f11 = 0x44 + 0x40000000;
inline constexpr int f12 = 0x45 + 0x40000000;
inline constexpr int page_up = 0x4000004B;
inline constexpr int end = 0x4000004D;
inline constexpr int page_down = 0x4000004E;
inline constexpr int right = 0x4000004F;
inline constexpr int left = 0x40000050;
inline constexpr int down = 0x40000051;
inline constexpr int up = 0x40000052;
inline constexpr int keypad_multiply = 0x40000055;
inline constexpr int keypad_minus = 0x40000056;
inline constexpr int keypad_plus = 0x40000057;
inline constexpr int keypad_enter = 0x40000058;
// Numpad 1 .. 9.
inline constexpr int keypad(int n) { return keypad_1 + (n - 1); }
// A letter key by its lower-case character ('a' .. 'z') or a digit ('0' .. '9').
inline constexpr int character(char c) { return c; }
}  // namespace keys

struct TouchDevice {
    bool held = false;
    bool pressed = false;   // began this frame
    bool released = false;  // ended this frame
    double x = 0, y = 0;    // window pixels
};

class Input {
public:
    static constexpr int device_count = 5;

    void touch_down(int device, double wx, double wy);
    void touch_move(int device, double wx, double wy);
    void touch_up(int device);
    void key_down(int key);
    void key_up(int key);
    void wheel(int direction);
    void right_button();
    // Text typed on the keyboard (the window system's text input); Backspace takes the last
    // character of the typed-text buffer away.
    void type_text(std::string_view utf8);

    // Applies the queued events; called by the engine at the start of each frame.
    void begin_frame();

    const TouchDevice& device(int i) const { return devices_[static_cast<std::size_t>(i)]; }
    bool back_pressed() const { return back_pressed_; }
    // Takes the back key of this frame away from every later reader.
    void clear_back();
    const std::vector<int>& keys_pressed() const { return keys_pressed_; }
    bool key_held(int key) const { return held_keys_.count(key) != 0; }
    int wheel_direction() const { return wheel_; }
    bool right_pressed() const { return right_; }
    // Everything typed since the buffer was last set (the desktop build's text input).
    const std::string& typed_text() const { return typed_; }
    void set_typed_text(std::string text) { typed_ = std::move(text); }
    // Clears the raw pointer's press and release of this frame (the touch layer has taken them).
    void clear_left_button();

private:
    struct Queued {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Wheel, Right, Text } kind;
        int a = 0;
        double x = 0, y = 0;
        std::string text;
    };
    std::vector<Queued> queue_;
    std::array<TouchDevice, device_count> devices_{};
    std::set<int> held_keys_;
    std::vector<int> keys_pressed_;
    bool back_pressed_ = false;
    int wheel_ = 0;
    bool right_ = false;
    std::string typed_;
};

}  // namespace lt
