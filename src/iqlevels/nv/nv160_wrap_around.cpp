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

    /// The twin starts as far beyond the left edge as this one is inside the right edge.
    void Start() override {
        startX_ = Position().x;
        halfWidth_ = CameraScript::camSizeX();
        Other->SetPosition({Position().x - 2 * halfWidth_, Other->Position().y});
    }

    void Win() { StartSequence(GlideRound()); }

private:
    // The view's width as it was when the level began.
    void Follow(Vec2 position) override {
        SetPosition({std::max(position.x, Position().x), Position().y});
        if (Other->Position().x <= -halfWidth_ - distanceThresholdForOtherToLeftBorder) return;
        GameManager::instance->EndGame();
        Win();
    }

    /// On until the twin stands where this one began.
    Sequence GlideRound() {
        constexpr float kSeconds = 1.2f;
        const Vec2 rest{startX_ - Other->Position().x, 0};
        co_await Move::MoveObjectOverSecond(Owner(), Position() + rest, kSeconds);
        levelS->Win();
    }

    float startX_ = 0;
    float halfWidth_ = 0;
};
BW_COMPONENT(NV160_Cat_MoveOneAxisAndHaveLimit);

}  // namespace bw
