/*
 * Drives interface controls with simulated input and checks which of them answers. A test builds a
 * canvas from YAML with Show, which hooks up the buttons so that a click appends the owner's name
 * to one shared string. Finger, Tap and Send then queue device events and tick the world so that
 * the controls can react. Because the names gather in order, a missing click, an extra one and a
 * wrong target all show in that string.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/picking.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_group.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using platform::Key;
using platform::PointerAction;

/// Points are in interface units from the middle of the screen.
class UiControls : public WorldFixture {
protected:
    // The text is put straight after "children:", so it starts with a space for a flow list or a
    // line break for a block list. Hidden buttons are hooked up too, so a test would notice one
    // that clicks.
    void Show(const std::string& children) {
        Build("Canvas: {}\nchildren:" + children);
        for (Button* button : FindComponents<Button>(Hidden::Include)) {
            button->onClick.Add(button, [this, button] { clicks += button->Owner().name; });
        }
        Tick();
    }
    // Two interface units make one pixel and the middle is pixel 270, 480, so the point {300, 0}
    // becomes pixel 420, 480.
    void Finger(PointerAction action, Vec2 point, int finger = 0) {
        devices.input.Push(platform::FingerEvent{action, finger, 270 + point.x / 2, 480 + point.y / 2});
        // Lifting elsewhere is a move and, a tick later, the release.
        Tick(action == PointerAction::Up ? 2 : 1);
    }
    void Tap(Vec2 point) {
        Finger(PointerAction::Down, point);
        Finger(PointerAction::Up, point);
    }
    void Send(platform::InputEvent event) {
        devices.input.Push(std::move(event));
        Tick(2);
    }

    std::string clicks;
};

TEST_F(UiControls, AButtonClicksOnlyWhenItsOwnPressEndsOnIt) {
    Show(" [{name: A, UiRect: {size: 200}, Button: {}}]");
    // With game time standing still, presses must work all the same.
    Time::SetScale(0);
    // The button reaches from -100 to 100. The first press ends outside it, the second starts
    // outside, and the third is cancelled on it.
    Finger(PointerAction::Down, {0, 0});
    Finger(PointerAction::Up, {300, 0});
    Finger(PointerAction::Down, {300, 0});
    Finger(PointerAction::Up, {0, 0});
    Finger(PointerAction::Down, {0, 0});
    Finger(PointerAction::Cancel, {0, 0});
    EXPECT_EQ(clicks, "");

    // Two fingers on one button must give a single click, and finger 0 may slide to {90, 90},
    // which is still inside.
    Finger(PointerAction::Down, {0, 0});
    Finger(PointerAction::Down, {50, 0}, 1);
    Finger(PointerAction::Up, {50, 0}, 1);
    Finger(PointerAction::Up, {90, 90});
    EXPECT_EQ(clicks, "A");
}

TEST_F(UiControls, WhatLiesInFrontDecidesWhoGetsThePress) {
    // The front object follows Back among the children and so lies over it. A button that is not
    // interactable swallows the press, while a disabled, inactive or zero-scaled one lets it
    // through. In the last two cases the child's -300 cancels its parent's 300 and puts it under
    // the finger: clipping removes the first, and the second hands its press up to the button
    // Front.
    const struct {
        const char* front;
        const char* clicked;
    } kCases[] = {
        {"{Image: {}}", "Back"},
        {"{Image: {blocksPresses: true}}", ""},
        {"{name: Front, Button: {}}", "Front"},
        {"{name: Front, Button: {}, active: false}", "Back"},
        {"{name: Front, Button: {}, scale: 0}", "Back"},
        {"{name: Front, Button: {enabled: false}}", "Back"},
        {"{name: Front, Button: {interactable: false}}", ""},
        {"{UiGroup: {interactable: false}, children: [{Button: {}}]}", ""},
        {"{UiGroup: {blocksPresses: false}, children: [{Button: {}}]}", "Back"},
        {"{at: [300, 0], UiRect: {size: 100}, UiGroup: {clip: true}, children: [{at: [-300, 0], Button: "
         "{}}]}",
         "Back"},
        {"{name: Front, at: [300, 0], UiRect: {size: 100}, Button: {}, "
         "children: [{at: [-300, 0], Image: {blocksPresses: true}}]}",
         "Front"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.front);
        clicks.clear();
        Show(fmt::format(" [{{name: Back, UiRect: {{size: 200}}, Button: {{}}}}, {}]", test.front));
        EXPECT_EQ(Ui::PressReaches(*FindObject("Back")), test.clicked == std::string("Back"));
        Tap({0, 0});
        EXPECT_EQ(clicks, test.clicked);
        // The next case builds another Back, and a lookup by name must not find this one.
        Destroy(&FindComponent<Canvas>()->Owner());
        Tick();
    }
}

TEST_F(UiControls, AHigherCanvasThatOpensDuringAPressTakesTheClickAway) {
    const Ref<Object> popup =
        Build("{active: false, Canvas: {sortingOrder: 1}, children: [{Image: {blocksPresses: true}}]}");
    Show(" [{name: A, UiRect: {size: 200}, Button: {}}]");
    EXPECT_TRUE(Ui::IsReadyForInput(*FindObject("A")->Parent()));
    Finger(PointerAction::Down, {0, 0});
    popup->SetActive(true);
    Finger(PointerAction::Up, {0, 0});
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(Ui::IsReadyForInput(*FindObject("A")->Parent()));
}

TEST_F(UiControls, AToggleFlipsAndPassesItsValueOn) {
    Show(R"(
  - {UiRect: {size: 200}, Toggle: {whenOn: Tick, onValueChanged: Lamp.SetActive}, children: [{name: Tick}]}
  - {name: Lamp, active: false}
)");
    // The toggle starts off, so the first tap turns it on. FindObject passes over inactive
    // objects, so null here means hidden.
    for (const bool on : {true, false}) {
        Tap({0, 0});
        EXPECT_EQ(FindObject("Tick") != nullptr, on);
        EXPECT_EQ(FindObject("Lamp") != nullptr, on);
    }
}

// Four rows of 400 in a view of 400 leave 4 * 400 - 400 = 1200 to scroll. The handle of 100 has
// 300 to travel on its bar of 400.
constexpr const char* kList = R"(
  - UiRect: {size: 400}
    ScrollView: {content: Rows, scrollbar: Bar}
    children:
      - name: Rows
        UiRect: {}
        RowLayout: {vertical: true, fitContent: true}
        children:
          - {UiRect: {size: 400}, Button: {}, each: [{name: A}, {name: B}, {name: C}, {name: D}]}
  - name: Bar
    at: [300, 0]
    UiRect: {size: [100, 400]}
    Scrollbar: {handle: Handle}
    children: [{name: Handle, UiRect: {size: 100}}]
)";

TEST_F(UiControls, DraggingAListScrollsItInsteadOfClickingAndItGlidesOn) {
    Show(kList);
    const Ref<ScrollView> list = FindComponent<ScrollView>();
    EXPECT_FALSE(Ui::PressReaches(*FindObject("B")));
    // A finger that strays by 10 units still taps.
    Finger(PointerAction::Down, {0, 0});
    Finger(PointerAction::Move, {0, 10});
    Finger(PointerAction::Up, {0, 10});
    EXPECT_EQ(clicks, "A");

    // Four moves of 50 carry the content 200 along. The glide after the release must then pass 600
    // but stop short of the end at 1200.
    Finger(PointerAction::Down, {0, -100});
    for (int y = -50; y <= 100; y += 50) Finger(PointerAction::Move, {0, y});
    EXPECT_NEAR(list->Offset(), 200, 0.1);
    Finger(PointerAction::Up, {0, 100});
    RunFor(3);
    EXPECT_EQ(clicks, "A");
    EXPECT_GT(list->Offset(), 600);
    EXPECT_LT(list->Offset(), list->MaxOffset());

    // B spans 400 to 800 of the content and the tap lands 10 below the view's top edge, so it hits
    // B at offsets from 390 up to 790.
    list->ScrollTo(*FindObject("B"));
    Tap({0, 190});
    EXPECT_EQ(clicks, "AB");
}

TEST_F(UiControls, TheWheelAndTheBarMoveAListWithinItsEnds) {
    Show(kList);
    const Ref<ScrollView> list = FindComponent<ScrollView>();
    const Ref<Scrollbar> bar = FindComponent<Scrollbar>();
    // The pointer moves over the list first, so that the wheel has something to scroll.
    Send(platform::MouseEvent{PointerAction::Move, platform::MouseButton::None, 270, 480});
    Send(platform::WheelEvent{-50});
    EXPECT_EQ(list->Offset(), 1200);
    EXPECT_EQ(bar->Value(), 1);

    // At the end of the list the handle spans -200 to -100, so this point is 30 below its middle.
    // Moving up by 150 is half its travel, which gives 1200 / 2 = 600.
    Finger(PointerAction::Down, {300, -180});
    EXPECT_EQ(bar->Value(), 1) << "taking hold of the handle off its middle must not move it";
    Finger(PointerAction::Move, {300, -30});
    EXPECT_NEAR(list->Offset(), 600, 0.1);
    Finger(PointerAction::Up, {300, -30});
    // The handle now spans -50 to 50, so this tap hits the bare bar above it and sends the list to
    // its start.
    Tap({300, 190});
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(UiControls, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    Show(" [{UiRect: {size: 200}, InputField: {label: Text, characterLimit: 3}, children: [{Text: {}}]}]");
    const Ref<InputField> field = FindComponent<InputField>();
    std::string submitted;
    field->onSubmit.Add(field, [&](const std::string& text) { submitted = text; });

    Send(platform::TextEvent{"x"});
    Tap({0, 0});
    // The limit counts characters, not bytes: the three that are kept take 1, 2 and 3 bytes in
    // UTF-8. Backspace must likewise remove a whole character.
    Send(platform::TextEvent{"aж語z"});
    EXPECT_EQ(field->label->text, "aж語");
    Send(platform::KeyEvent{Key::Backspace});
    Send(platform::KeyEvent{Key::Enter});
    EXPECT_EQ(submitted, "aж");
    EXPECT_FALSE(field->HasFocus());

    field->text.clear();
    field->kind = InputKind::Integer;
    Tap({0, 0});
    // The x and the second minus are dropped, and the remaining -12 just fits the limit of 3.
    Send(platform::TextEvent{"-x1-2"});
    Tap({400, 0});
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(field->text, "-12");
}

}  // namespace
}  // namespace bw
