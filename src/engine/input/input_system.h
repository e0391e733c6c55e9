#pragma once

#include "engine/input/charger.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse_fingers.h"
#include "engine/input/phone_motion.h"
#include "engine/input/touch_tracker.h"
#include "engine/scene/system.h"

namespace bw {

/// Takes the input device's events at the start of each tick and keeps the state that `Input` and
/// `DesktopPhone` show to the game.
class InputSystem final : public System {
public:
    void BeginTick() override;

    /// Takes the waiting events without moving on to another tick, and passes the system's notices round.
    void Listen();
    bool IsPaused() const { return paused_; }

    void SetTextField(Component* field);
    /// Null unless a field that is shown has the keyboard.
    Component* TextField() const;

    TouchTracker tracker;
    MouseFingers mouse{tracker};
    Keyboard keyboard;
    PhoneMotion motion;
    Charger charger;
    float wheel = 0;
    bool mouseInUse = true;
    bool covered = false;  ///< See InputCover.
    bool coveredNextTick = false;
    int lowMemoryNotices = 0;  ///< That the engine has yet to act on.

private:
    void Handle(const platform::FingerEvent& event);
    void Handle(const platform::MouseEvent& event);
    void Handle(const platform::WheelEvent& event) { wheel += event.notches; }
    void Handle(const platform::KeyEvent& event);
    void Handle(const platform::TextEvent& event) { keyboard.Queue(event); }
    void Handle(const platform::AccelerationEvent& event) { motion.Report({event.x, event.y, event.z}); }
    void Handle(const platform::OrientationEvent& event) { motion.Report(event.orientation); }
    void Handle(const platform::ShakeEvent&) { motion.Shake(); }
    void Handle(platform::Notice notice);

    void LetGo();
    /// Works the phone with this tick's keys, and gives the lean that they ask for.
    int ApplyPhoneKeys();

    Ref<Component> textField_;
    bool textEntryOn_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

/// A screen point through the main camera; the origin when there is none.
Vec2 ScreenToMainCamera(Vec2 screen);

}  // namespace bw
