#pragma once

#include <string>
#include <variant>
#include <vector>

namespace bw::platform {

/// The keys that the game knows. `Back` is Escape or the phone's back button.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Control, C, F, R, S };

/// How the phone is held. `LandscapeRight` is a quarter turn clockwise from upright.
enum class Orientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

enum class PointerAction { Down, Move, Up, Cancel };
enum class MouseButton { None, Left, Right };

// Positions are pixels from the bottom left corner of the view, and may lie outside it.

struct FingerEvent {
    PointerAction action;
    int finger;  ///< Counted from 0 and reused once lifted.
    float x = 0, y = 0;
};

struct MouseEvent {
    PointerAction action;
    MouseButton button;  ///< `None` for a move.
    float x = 0, y = 0;
};

struct WheelEvent {
    float notches;  ///< Positive away from the player.
};

struct KeyEvent {
    Key key;
    bool down = true;
    bool repeat = false;  ///< Sent again because the key is being held.
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

/// The pull on the phone in g: x to its right, y to its top, z out of its face. Upright at rest is (0, -1,
/// 0).
struct AccelerationEvent {
    float x, y, z;
};

struct OrientationEvent {
    Orientation orientation;
};

/// A brisk shake of half a second, from a source that has no sensor to report one.
struct ShakeEvent {};

/// What the operating system tells the game about itself.
enum class Notice { Paused, Resumed, FocusLost, FocusGained, LowMemory };

using InputEvent = std::variant<FingerEvent, MouseEvent, WheelEvent, KeyEvent, TextEvent, AccelerationEvent,
                                OrientationEvent, ShakeEvent, Notice>;

class InputSource {
public:
    virtual ~InputSource() = default;

    /// What has happened since the last call, oldest first.
    virtual std::vector<InputEvent> Poll() = 0;
    /// Switches text events on and off, and with them the on-screen keyboard where there is one.
    virtual void SetTextEntry(bool /*wanted*/) {}
};

/// The queue that scripts and tests play into.
class SimulatedInput final : public InputSource {
public:
    void Push(InputEvent event);
    /// Finger 0 down and up again; the game sees that over two ticks.
    void Tap(float x, float y);
    /// The key down and up again.
    void Hit(Key key);
    /// Leans the phone so that gravity pulls that much (in g) along its x and y axes.
    void Tilt(float x, float y);

    std::vector<InputEvent> Poll() override;

private:
    std::vector<InputEvent> events_;
};

}  // namespace bw::platform
