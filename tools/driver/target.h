#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace bw {

/// The shown object that "Name" or "Ancestor/Name" means; empty when there is none. Of several, one that a
/// press can reach comes first.
Ref<Object> FindShown(std::string_view path);

/// Whether a player could work it now: a control that nothing covers, a screen with such a control, or any
/// other shown object.
bool IsReady(Object& object);

/// The pixel at which to press the object.
Vec2 PressPoint(const Object& object);

/// A place that a script names: "x,y" in world units, an object, or "Name@dx,dy" for a point beside one.
class Target {
public:
    /// Throws a CheckFailure when no such object is shown.
    explicit Target(std::string_view text);
    explicit Target(Object& object) : object_(object) {}
    explicit Target(Vec2 world) : offset_(world) {}

    /// The pixel at which a press lands on it.
    Vec2 Grip() const;
    /// The pixel of its position now, or of its last one if it has gone.
    Vec2 Spot();

private:
    Ref<Object> object_;
    Vec2 offset_;
    Vec2 lastPosition_;
};

}  // namespace bw
