#include "frame/popups/back_button_controller.h"

#include "engine/input/input.h"

namespace bw {
namespace {

constexpr float kArmingSeconds = 1;

}  // namespace

BW_COMPONENT(BackButtonController);

void BackButtonController::Describe(Schema<BackButtonController>& s) {
    s.Optional("timeBetweenBack", &BackButtonController::timeBetweenBack).Min(0);
    s.Method("SetBack", &BackButtonController::SetBack);
}

void BackButtonController::Update() {
    if (canBack && timer_ <= 0 && Input::KeyPressed(Key::Back)) {
        timer_ = timeBetweenBack;
        Back();
    } else if (timer_ > 0) {
        timer_ -= Time::Delta();
    }
}

void BackButtonController::Register(Panel& panel, bool setBackManually) {
    if (stack_.Contains(&panel)) return;
    Log("REG: {} ({})", panel.Owner().name, panel.Type().name);
    stack_.push_back(&panel);
    canBack = false;
    // Each panel arms the key a second after it came, so one that came soon after another may find it armed
    // early.
    if (!setBackManually) CallLater("SetBack", kArmingSeconds);
}

void BackButtonController::UnRegister(Panel& panel) {
    if (!stack_.empty() && stack_.back() == &panel) stack_.pop_back();
}

void BackButtonController::Back() {
    if (stack_.empty()) return;
    const Ref<IBack> top = stack_.back();
    stack_.pop_back();
    top->OnBack();
}

}  // namespace bw
