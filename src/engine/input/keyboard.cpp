/*
 * Replays the queued events in order on each tick, and stops at the first that may not share the
 * tick with what came before.
 */
#include "engine/input/keyboard.h"

namespace bw {

void Keyboard::ReleaseAll() {
    queue_.clear();
    held_.reset();
}

void Keyboard::Advance() {
    pressed_.reset();
    typed_.reset();
    text_.clear();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue_.empty() && std::visit(apply, queue_.front())) queue_.pop_front();
}

bool Keyboard::Apply(const platform::KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    if (event.down) {
        // Down A, up A, down B in one poll: A is pressed and let go on this tick, and B waits for
        // the next.
        if (typed_.any() || !text_.empty()) return false;
        typed_[key] = true;
        pressed_[key] = !event.repeat;
    }
    held_[key] = event.down;
    return true;
}

bool Keyboard::Apply(const platform::TextEvent& event) {
    if (typed_.any()) return false;
    text_ += event.text;
    return true;
}

}  // namespace bw
