#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "platform/input_source.h"

namespace bw {

using platform::Key;
using Vec3 = glm::vec3;

/// How the phone is held. `LandscapeRight` is a quarter turn clockwise from upright.
BW_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
        FaceDown);

BW_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

/// A finger on the screen, or the mouse while its button is down. However quick, it is `Began` for one tick
/// and `Ended` or `Cancelled` for one later tick.
struct Touch : Pointer {
    TouchPhase phase = TouchPhase::Began;
    Vec2 delta;  ///< Pixels moved since the last tick.

    bool IsEnding() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player is doing. Nothing here changes during a tick. For presses on one object, override
/// `Component::OnPointerPress` instead.
namespace Input {

// The pointer is touch 0: the mouse, or the first finger.

/// Went down on this tick.
bool PointerPressed();
/// Is down: from the tick of the press until the one before the release.
bool PointerHeld();
/// Was let go on this tick.
bool PointerReleased();
/// Where it is or last was, in pixels from the bottom left corner.
Vec2 PointerScreen();
/// The same point through the main camera.
Vec2 PointerWorld();
/// Notches that the mouse wheel turned on this tick; positive away from the player.
float WheelDelta();

/// In order of id, with those that end on this tick.
const List<Touch>& Touches();
/// Null when no touch has the id. Valid for this tick.
const Touch* FindTouch(int id);
/// Whether the interface would take a press where that touch (by default the pointer) is.
bool IsOverInterface(int id = 0);

/// Went down on this tick.
bool KeyPressed(Key key);
/// The same, and again at the keyboard's repeat rate while held: for editing text.
bool KeyTyped(Key key);
bool KeyHeld(Key key);

/// Gives the keyboard to a text field until `EndTextEntry`, or until the field is hidden or destroyed.
/// Meanwhile `TypedText` works and the keys that stand in for the phone's sensors stay quiet.
void BeginTextEntry(Component& field);
/// Does nothing unless that field has the keyboard.
void EndTextEntry(const Component& field);
/// Null when no field has the keyboard.
Component* TextEntryOwner();
/// The UTF-8 text typed on this tick. It never comes on the same tick as a key, so their order is plain.
const std::string& TypedText();

/// In g: x to the phone's right, y to its top, z out of its face. Upright at rest is (0, -1, 0).
Vec3 Acceleration();
DeviceOrientation Orientation();

}  // namespace Input
}  // namespace bw
