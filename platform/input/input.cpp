#include "platform/input/input.h"

#include <algorithm>

namespace lt {

namespace {
bool valid_device(int d) {
    return d >= 0 && d < Input::device_count;
}
}  // namespace

void Input::touch_down(int device, double wx, double wy) {
    if (valid_device(device)) queue_.push_back({Queued::Down, device, wx, wy});
}
void Input::touch_move(int device, double wx, double wy) {
    if (valid_device(device)) queue_.push_back({Queued::Move, device, wx, wy});
}
void Input::touch_up(int device) {
    if (valid_device(device)) queue_.push_back({Queued::Up, device, 0, 0});
}
void Input::key_down(int key) {
    queue_.push_back({Queued::KeyDown, key, 0, 0});
}
void Input::key_up(int key) {
    queue_.push_back({Queued::KeyUp, key, 0, 0});
}
void Input::wheel(int direction) {
    queue_.push_back({Queued::Wheel, direction, 0, 0});
}
void Input::right_button() {
    queue_.push_back({Queued::Right, 0, 0, 0});
}
void Input::type_text(std::string_view utf8) {
    queue_.push_back({Queued::Text, 0, 0, 0, std::string(utf8)});
}

void Input::begin_frame() {
    for (auto& d : devices_) d.pressed = d.released = false;
    keys_pressed_.clear();
    back_pressed_ = false;
    wheel_ = 0;
    right_ = false;
    for (const Queued& q : queue_) {
        switch (q.kind) {
            case Queued::Down: {
                TouchDevice& d = devices_[static_cast<std::size_t>(q.a)];
                if (!d.held) d.pressed = true;
                d.held = true;
                d.x = q.x;
                d.y = q.y;
                break;
            }
            case Queued::Move: {
                TouchDevice& d = devices_[static_cast<std::size_t>(q.a)];
                d.x = q.x;
                d.y = q.y;
                break;
            }
            case Queued::Up: {
                TouchDevice& d = devices_[static_cast<std::size_t>(q.a)];
                if (d.held) d.released = true;
                d.held = false;
                break;
            }
            case Queued::KeyDown:
                if (held_keys_.insert(q.a).second) keys_pressed_.push_back(q.a);
                if (q.a == keys::back || q.a == keys::escape) back_pressed_ = true;
                if (q.a == keys::backspace && !typed_.empty()) {
                    // Drop the whole last UTF-8 character.
                    std::size_t n = typed_.size() - 1;
                    while (n > 0 && (static_cast<unsigned char>(typed_[n]) & 0xC0) == 0x80) --n;
                    typed_.erase(n);
                }
                break;
            case Queued::KeyUp:
                held_keys_.erase(q.a);
                break;
            case Queued::Wheel:
                wheel_ = q.a;
                break;
            case Queued::Right:
                right_ = true;
                break;
            case Queued::Text:
                typed_ += q.text;
                break;
        }
    }
    queue_.clear();
}

void Input::clear_back() {
    back_pressed_ = false;
    keys_pressed_.erase(std::remove_if(keys_pressed_.begin(), keys_pressed_.end(),
                                       [](int k) { return k == keys::back || k == keys::escape; }),
                        keys_pressed_.end());
}

void Input::clear_left_button() {
    for (auto& d : devices_) d.pressed = d.released = false;
}

}  // namespace lt
