#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// Under the scanner it turns out to be a bomb, unless it is the right one.
class NV80_Ball : public Component {
public:
    Sprite boomb;
    bool isRight = false;
    bool isColid = false;  ///< The scanner has passed over it.

    static void Describe(Schema<NV80_Ball>& s) { s.Required("boomb", &NV80_Ball::boomb); }

    void ChangeSprite() {
        isColid = true;
        if (!isRight) GetComponent<SpriteRenderer>()->sprite = boomb;
    }
};
BW_COMPONENT(NV80_Ball);

/// The player sweeps a scanner over eight balls to find the one, drawn at random, that is no bomb.
class NV80 : public PatientHost {
public:
    List<Ref<NV80_Ball>> balls;

    NV80() : PatientHost({.winWait = 0.4f}) {}

    static void Describe(Schema<NV80>& s) {
        s.Inherit<LevelHost>();
        s.Required("balls", &NV80::balls).MinCount(kBalls);
    }

    void Start() override {
        LevelHost::Start();
        balls[Random().Range(0, kBalls)]->isRight = true;
    }

private:
    static constexpr int kBalls = 8;
};
BW_COMPONENT(NV80);

/// The scanner. It wins when it has been over every ball, and goes back whenever it is let go.
class NV80_Moving : public DragItem {
public:
    Ref<NV80> levelController;

    static void Describe(Schema<NV80_Moving>& s) {
        s.Required("levelController", &NV80_Moving::levelController);
    }

    void Update() override {
        const Rect window = TouchRect(Owner());
        const List<Ref<NV80_Ball>>& balls = levelController->balls;
        for (const Ref<NV80_Ball>& ball : balls) {
            if (window.Contains(ball->Position())) ball->ChangeSprite();
        }
        if (lockKey_ || !std::ranges::all_of(balls, [](const auto& ball) { return ball->isColid; })) return;
        lockKey_ = true;
        levelController->Win();
    }

private:
    void OnDrop() override { GoHome(); }

    bool lockKey_ = false;  ///< The win is taken.
};
BW_COMPONENT(NV80_Moving);

}  // namespace bw
