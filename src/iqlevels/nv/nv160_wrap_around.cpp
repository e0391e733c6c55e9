#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/teaser.h"

namespace bw {

/// The twin that comes in from the left, and takes everything that it has passed.
class NV160_OtherCat : public Component {
public:
    List<Ref<Object>> listItemToDeactive;

    static void Describe(Schema<NV160_OtherCat>& s) {
        s.Optional("listItemToDeactive", &NV160_OtherCat::listItemToDeactive);
    }

    void Update() override {
        for (const Ref<Object>& item : listItemToDeactive) {
            if (item->Position().x < Position().x) item->SetActive(false);
        }
    }
};
BW_COMPONENT(NV160_OtherCat);

/// It only goes right: push it out of the screen, and it comes back on the left.
class NV160_Cat_MoveOneAxisAndHaveLimit : public DragItem {
public:
    using Self = NV160_Cat_MoveOneAxisAndHaveLimit;

    Ref<N12> levelS;
    Ref<NV160_OtherCat> Other;  ///< A child, so that it keeps one screen's width behind.
    float distanceThresholdForOtherToLeftBorder = 0.5f;

    static void Describe(Schema<Self>& s) {
        s.Required("levelS", &Self::levelS);
        s.Required("Other", &Self::Other);
        s.Optional("distanceThresholdForOtherToLeftBorder", &Self::distanceThresholdForOtherToLeftBorder);
        s.Method("Win", &Self::Win);
    }

    void Start() override {
        startX_ = Position().x;
        KeepTwinBehind();
    }

    void Win() {
        if (!std::exchange(isGliding_, true)) StartSequence(GlideRound());
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !isGliding_; }
    bool Follows() const override { return AcceptsPress(); }
    void OnGrab() override { KeepTwinBehind(); }  // The window may have been resized.

    void Follow(Vec2 position) override {
        SetPosition({std::max(position.x, Position().x), Position().y});
        if (Other->Position().x <= -CameraScript::camSizeX() - distanceThresholdForOtherToLeftBorder) return;
        GameManager::instance->EndGame();
        Win();
    }

    void KeepTwinBehind() {
        Other->SetPosition({Position().x - 2 * CameraScript::camSizeX(), Other->Position().y});
    }

    /// On until the twin stands where this one began.
    Sequence GlideRound() {
        constexpr float kSeconds = 1.2f;
        const Vec2 rest{startX_ - Other->Position().x, 0};
        co_await Move::MoveObjectOverSecond(Owner(), Position() + rest, kSeconds);
        levelS->Win();
    }

    float startX_ = 0;
    bool isGliding_ = false;
};
BW_COMPONENT(NV160_Cat_MoveOneAxisAndHaveLimit);

}  // namespace bw
