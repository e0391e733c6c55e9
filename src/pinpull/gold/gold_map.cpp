/*
 * Drives the camera of a gold level, which scrolls only if target stands at least 3.65 high. A pan
 * in progress comes first, then the player's touch, then a wait of two seconds, and only then does
 * the camera follow the gold. Finish replaces all this with a glide home.
 */
#include "pinpull/gold/gold_map.h"

#include "frame/screens/game_ui.h"
#include "frame/view/camera_shake.h"
#include "pinpull/gold/weight_chest.h"

namespace bw {
namespace {

constexpr float kScrollingHeight = 3.65f;
constexpr float kLingerSeconds = 2;
constexpr float kGlideShare = 0.2f;  ///< Of the remaining way, each frame.
constexpr float kHome = 0.03f;

}  // namespace

BW_COMPONENT(GoldMap);

void GoldMap::Describe(Schema<GoldMap>& s) {
    s.Inherit<PinPullMap>();
    s.Required("target", &GoldMap::target);
}

void GoldMap::OnLoad() {
    TallMap::OnLoad();
    const Ref<WeightChest> found = Owner().GetComponentInChildren<WeightChest>(Hidden::Include);
    // Refuses at loading a level that could not be won; a hidden chest counts as found.
    if (!found || found->Require() == 0) throw Fault("a gold level needs a gold chest, and gold to fill it");
}

void GoldMap::OnCreate() {
    GameUI::Instance->onScroll.Add(this, [this](float value) { scrollValue_ = value; });
}

void GoldMap::OnDestroy() {
    // The display may be gone before the map is.
    if (GameUI::Instance) GameUI::Instance->onScroll.Remove(this);
}

void GoldMap::SetUp(int number) {
    // Set before the base set-up, so that a coin named from then on is not overwritten here.
    followTarget = target;
    autoScrollTimer_ = 0;
    TallMap::SetUp(number);
    chest = dynamicContent->GetComponentInChildren<WeightChest>();
    scrollRange_ = target->Position().y;
    scrollable_ = Top() >= kScrollingHeight;
    GameUI::Instance->SetScroll(scrollable_);
    if (scrollable_) OpenAt(target->LocalPosition());
}

void GoldMap::Update() {
    if (isFinished || !scrollable_) return;
    if (IsPanning()) {
        Pan(Top());
    } else if (GameUI::Instance->GetTouch()) {
        // In a range of 8, a scroll value of 0.25 asks for height 6.
        StepCamera(scrollRange_ * (1 - scrollValue_));
        autoScrollTimer_ = kLingerSeconds;
    } else if (autoScrollTimer_ > 0) {
        autoScrollTimer_ -= Time::Delta();
    } else {
        Follow();
    }
}

void GoldMap::Follow() {
    // The camera goes wherever the gold goes, also above the scroll range; the bar only shows where it is,
    // and the player's last scroll stays where it was.
    const float height = std::max(followTarget->LocalPosition().y, 0.f);
    StepCamera(height);
    // Height 2 in a range of 8 shows as 0.75.
    GameUI::Instance->SetScrollValueWithoutNotify(1 - height / scrollRange_);
}

void GoldMap::Finish() {
    if (isFinished) return;
    TallMap::Finish();
    StartSequence(DoGlideHome());
}

Sequence GoldMap::DoGlideHome() {
    const Ref<CameraShake> rig = CameraShake::Instance;
    while (rig->Position().y > kHome) {
        // The way shrinks from 1 to 0.8 to 0.64 and would never quite end, so below 0.03 the rig
        // is put home outright.
        rig->SetPosition(rig->Position() * (1 - kGlideShare));
        co_await NextFrame();
    }
    rig->SetPosition({});
}

}  // namespace bw
