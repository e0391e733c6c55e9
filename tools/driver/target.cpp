/*
 * Turns the text of a target into the pixel at which a finger should press. The text is a world
 * point, an object's path, or a path with '@' and an offset in world units. Target finds the
 * object among those shown; Grip then gives the point to press first, and Spot follows the object
 * as it moves. World points become pixels through Camera::Main().
 */
#include "driver/target.h"

#include "driver/playtest.h"
#include "engine/core/parse.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/picking.h"

namespace bw {
namespace {

/// A number, or the name of an edge of the view.
std::optional<float> ParseCoordinate(std::string_view text) {
    const Rect view = Camera::Main()->ViewRect();
    if (text == "left") return view.min.x;
    if (text == "right") return view.max.x;
    if (text == "bottom") return view.min.y;
    if (text == "top") return view.max.y;
    return ParseFloat(text);
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text, ',');
    if (numbers.size() != 2) return std::nullopt;
    const std::optional<float> x = ParseCoordinate(numbers[0]);
    const std::optional<float> y = ParseCoordinate(numbers[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Vec2 ToScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(world);
}

/// A pixel at which a press goes to the object or a part of it: its position, or the middle of a collider.
std::optional<Vec2> ReachablePoint(const Object& object) {
    // An object with a point in the UI is judged by that alone; the world candidates below are for
    // the others.
    if (const std::optional<Vec2> screen = Ui::ScreenPoint(object)) {
        return Ui::PressReaches(object) ? screen : std::nullopt;
    }
    List<Vec2> candidates{object.Position()};
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        candidates.push_back(collider->Bounds().Centre());
    }
    const auto lands = [&](Vec2 world) {
        const Object* hit = GetSystem<PointerRouter>().Pick({0, ToScreen(world), world});
        return hit && hit->IsWithin(object);
    };
    for (const Vec2& world : candidates) {
        // A point on a collider's very edge, such as a person's feet, could round to either side of it.
        constexpr float kSlack = 0.005f;
        if (lands(world + kSlack) && lands(world - kSlack)) return ToScreen(world);
    }
    return std::nullopt;
}

}  // namespace

Ref<Object> FindShown(std::string_view path) {
    List<Ref<Object>> matches;
    SceneRoot().Visit(
        [&](Object& object) {
            if (object.MatchesPath(path)) matches.push_back(object);
        },
        Hidden::Skip);
    // When several objects match, the first that a press can reach wins, and failing that the
    // first match. A single match is returned without this test.
    if (matches.Count() > 1) {
        for (const Ref<Object>& match : matches) {
            if (ReachablePoint(*match)) return match;
        }
    }
    return matches.empty() ? nullptr : matches[0];
}

bool IsReady(Object& object) {
    return object.IsShown() && (!object.GetComponentInChildren<Control>() || Ui::IsReadyForInput(object));
}

Vec2 PressPoint(const Object& object) {
    if (const std::optional<Vec2> screen = Ui::ScreenPoint(object)) return *screen;
    // Falls back to the object's position when no reachable point is found, so the caller gets a
    // pixel either way.
    return ReachablePoint(object).value_or(ToScreen(object.Position()));
}

Target::Target(std::string_view text) {
    const size_t at = text.rfind('@');
    const std::optional<Vec2> point = ParsePoint(text.substr(at + 1));
    offset_ = point.value_or(Vec2{});
    if (point && at == std::string_view::npos) return;
    const std::string_view path = point ? text.substr(0, at) : text;
    object_ = FindShown(path);
    if (!object_) throw CheckFailure(fmt::format("'{}' is not shown", path));
    lastPosition_ = object_->Position();
}

Vec2 Target::Grip() const {
    // With no offset the press may shift to a collider that can be hit; an offset is taken
    // literally. Spot() updates lastPosition_, so this const method calls it on a copy.
    return object_ && offset_ == Vec2{} ? PressPoint(*object_) : Target(*this).Spot();
}

Vec2 Target::Spot() {
    // For a bare point offset_ holds the point itself; if an object was followed, its last noted
    // position serves once object_ is empty.
    if (!object_) return ToScreen(lastPosition_ + offset_);
    lastPosition_ = object_->Position();
    const Vec2 screen = Ui::ScreenPoint(*object_).value_or(ToScreen(lastPosition_));
    // Subtracting the world origin's pixel leaves only the offset's length in pixels: if the
    // origin lies at x = 270 and the offset at 320, 50 is added.
    return screen + ToScreen(offset_) - ToScreen({});
}

}  // namespace bw
