#pragma once
// Touch and keys. Up to five touch devices (device 0 is also the mouse on desktop), the back key,
// other keys, the mouse wheel and the right button. Events from the window system, the harness or
// an input script are queued and take effect at the start of the next frame, so every reader sees
// one consistent state per frame.

#include <array>
#include <set>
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
    // Clears the raw pointer's press and release of this frame (the touch layer has taken them).
    void clear_left_button();

private:
    struct Queued {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Wheel, Right } kind;
        int a = 0;
        double x = 0, y = 0;
    };
    std::vector<Queued> queue_;
    std::array<TouchDevice, device_count> devices_{};
    std::set<int> held_keys_;
    std::vector<int> keys_pressed_;
    bool back_pressed_ = false;
    int wheel_ = 0;
    bool right_ = false;
};

}  // namespace lt
