/*
 * Answers game code's questions from the current world's InputSystem. The main pointer is the
 * touch with id 0, so the checks for press, hold and release go through FindTouch and Touches.
 * While input is covered, Touches is empty and the key checks fail, yet pointer position, wheel,
 * typed text and motion are still reported.
 */
#include "engine/input/input.h"

#include "engine/input/input_cover.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_router.h"

namespace bw::Input {
namespace {

InputSystem& State() {
    return GetSystem<InputSystem>();
}

}  // namespace

bool PointerPressed() {
    const Touch* touch = FindTouch(0);
    return touch && touch->phase == TouchPhase::Began;
}

bool PointerHeld() {
    const Touch* touch = FindTouch(0);
    return touch && !touch->IsEnding();
}

bool PointerReleased() {
    const Touch* touch = FindTouch(0);
    return touch && touch->IsEnding();
}

Vec2 PointerScreen() {
    return State().tracker.pointer;
}

Vec2 PointerWorld() {
    return ScreenToMainCamera(PointerScreen());
}

float WheelDelta() {
    return State().wheel;
}

const List<Touch>& Touches() {
    // Static because the function returns a reference, which must outlive the call.
    static const List<Touch> kNone;
    return State().covered ? kNone : State().tracker.touches;
}

const Touch* FindTouch(int id) {
    for (const Touch& touch : Touches()) {
        if (touch.id == id) return &touch;
    }
    return nullptr;
}

bool IsOverInterface(int id) {
    const PointerRouter& router = GetSystem<PointerRouter>();
    if (const Touch* touch = FindTouch(id)) return router.IsOverInterface(*touch);
    // A pointer that is not pressed has no touch, so id 0 is tested at the pointer's position; any
    // other id without a touch gives false.
    return id == 0 && router.IsOverInterface({0, PointerScreen(), PointerWorld()});
}

bool KeyPressed(Key key) {
    return !State().covered && State().keyboard.IsPressed(key);
}

bool KeyTyped(Key key) {
    return !State().covered && State().keyboard.IsTyped(key);
}

bool KeyHeld(Key key) {
    return !State().covered && State().keyboard.IsHeld(key);
}

void BeginTextEntry(Component& field) {
    State().SetTextField(&field);
}

void EndTextEntry(const Component& field) {
    // A field that has already lost the entry to another one cannot end it for its successor.
    if (TextEntryOwner() == &field) State().SetTextField(nullptr);
}

Component* TextEntryOwner() {
    return State().TextField();
}

const std::string& TypedText() {
    return State().keyboard.Text();
}

Vec3 Acceleration() {
    return State().motion.Acceleration();
}

DeviceOrientation Orientation() {
    static_assert(static_cast<int>(DeviceOrientation::FaceDown) ==
                  static_cast<int>(platform::Orientation::FaceDown));
    return static_cast<DeviceOrientation>(State().motion.Orientation());
}

}  // namespace bw::Input

namespace bw::InputCover {

void Set(bool covering) {
    // Writes coveredNextTick and not covered, so the checks above answer as before right after the
    // call.
    GetSystem<InputSystem>().coveredNextTick = covering;
}

bool KeyPressed(Key key) {
    // Skips the covered test, so a key press can still be seen while input is covered.
    return GetSystem<InputSystem>().keyboard.IsPressed(key);
}

}  // namespace bw::InputCover
