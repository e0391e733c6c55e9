#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player peels two pictures, each with a swipe up and to the left, and then taps the right one.
class NV88 : public PatientHost {};
BW_COMPONENT(NV88);

/// One of the two pictures. It can be chosen only when both have been peeled.
class NV88_Material : public TapItem {
public:
    Ref<NV88> levelController;
    Sprite change;  ///< What lies beneath.
    Ref<NV88_Material> other;
    bool isRight = false;
    bool isChanged = false;

    NV88_Material() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV88_Material>& s) {
        s.Inherit<TapItem>();
        s.Required("levelController", &NV88_Material::levelController);
        s.Required("change", &NV88_Material::change);
        s.Required("other", &NV88_Material::other);
        s.Optional("isRight", &NV88_Material::isRight);
    }

    void ChangeSprite() {
        isChanged = true;
        GetComponent<SpriteRenderer>()->sprite = change;
    }

private:
    void OnTap() override {
        if (isRight && isChanged && other->isChanged) levelController->Win();
    }
};
BW_COMPONENT(NV88_Material);

/// Where a peeling swipe must begin; it may end anywhere. The newest finger to come down on it makes the
/// swipe.
class NV88_Swipe : public Component {
public:
    Ref<NV88_Material> material;

    static void Describe(Schema<NV88_Swipe>& s) { s.Required("material", &NV88_Swipe::material); }

    void Start() override { area_ = TouchRect(Owner()); }

    void Update() override {
        constexpr float kLeastTravel = 0.3f;
        if (!CanPlay()) return;
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began && area_.Contains(touch.world)) {
                isTouching_ = true;
                touchID_ = touch.id;
                first_ = touch.world;
                TapEffect::On(touch.world);
            }
            if (!touch.IsEnding() || !isTouching_ || touch.id != touchID_) continue;
            isTouching_ = false;
            if (touch.world.y - first_.y > kLeastTravel && first_.x - touch.world.x > kLeastTravel)
                material->ChangeSprite();
        }
    }

private:
    Rect area_;
    bool isTouching_ = false;
    int touchID_ = -1;
    Vec2 first_;
};
BW_COMPONENT(NV88_Swipe);

}  // namespace bw
