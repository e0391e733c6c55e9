#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Where presses land in the interface. None of this needs anything to have been drawn.
namespace bw::Ui {

/// The object that takes a press at that pixel: the front control, or else a picture that blocks presses.
/// Null when the press goes on to the level.
Object* Pick(Vec2 screen);

/// The pixel at the middle of an interface object; none for an object that is on no canvas.
std::optional<Vec2> ScreenPoint(const Object& object);

/// Whether a press at its `ScreenPoint` would work the object, or the control that it is part of: it is
/// shown, inside the window, not covered, not clipped and interactable.
bool PressReaches(const Object& object);

/// The same for any control in or beneath the object: whether a whole screen takes input.
bool IsReadyForInput(Object& object);

}  // namespace bw::Ui
