#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "platform/input_source.h"

namespace bw {

/// The keys and the text of each tick. A tick gets either text or one new key; the rest
/// waits, so that fast typing keeps its order and loses nothing.
class Keyboard {
public:
    using Event = std::variant<platform::KeyEvent, platform::TextEvent>;

    void Queue(Event event) { queue_.push_back(std::move(event)); }
    /// For when the window loses the keyboard and will not hear of keys being let go.
    void ReleaseAll();
    /// Moves on to the next tick.
    void Advance();

    bool IsPressed(platform::Key key) const { return pressed_[static_cast<size_t>(key)]; }
    bool IsTyped(platform::Key key) const { return typed_[static_cast<size_t>(key)]; }
    bool IsHeld(platform::Key key) const { return held_[static_cast<size_t>(key)]; }
    const std::string& Text() const { return text_; }

private:
    using Keys = std::bitset<32>;

    // False when the event has to wait.
    bool Apply(const platform::KeyEvent& event);
    bool Apply(const platform::TextEvent& event);

    std::deque<Event> queue_;
    Keys pressed_;
    Keys typed_;
    Keys held_;
    std::string text_;
};

}  // namespace bw
