/*
 * Dragged items snap to the top or bottom edge of the view. A drop must first be clear of the
 * other object, then close enough to an edge; that sets isOK and starts a glide. The checker polls
 * these flags every frame and reports the win.
 */
#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/teaser.h"

namespace bw {

/// Drop it at the top or bottom edge of the screen, clear of the other one, and it sticks there.
class NV153_ItemMakeSquare : public DragItem {
public:
    Ref<Object> other;
    float distanceThreshold = 0.35f;
    float safeDistanceWithOther = 0.7f;
    bool isOK = false;

    static void Describe(Schema<NV153_ItemMakeSquare>& s) {
        s.Required("other", &NV153_ItemMakeSquare::other);
        s.Optional("distanceThreshold", &NV153_ItemMakeSquare::distanceThreshold).Min(0);
        s.Optional("safeDistanceWithOther", &NV153_ItemMakeSquare::safeDistanceWithOther).Min(0);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !isOK; }
    void OnDrop() override {
        constexpr float kGlideSeconds = 0.3f;
        if (IsNear(*other, safeDistanceWithOther)) return;
        const float top = CameraScript::camSizeY();
        // The edges lie at top and -top, which takes y = 0 as the middle. With top = 5, a drop at
        // y = -4.8 gives 9.8 and 0.2, so it sticks at -5.
        const float dyT = std::abs(top - Position().y), dyB = std::abs(top + Position().y);
        Log("{} {}", dyT, dyB);
        if (std::min(dyT, dyB) > distanceThreshold) return;
        const Vec2 edge{Position().x, dyT <= distanceThreshold ? top : -top};
        // Set before the glide, so the item cannot be grabbed on its way; the win may come while
        // it still moves.
        isOK = true;
        StartSequence(Move::MoveObjectOverSecond(Owner(), edge, kGlideSeconds));
    }
};
BW_COMPONENT(NV153_ItemMakeSquare);

/// Wins once all of them stick.
class NV153_Check : public Component {
public:
    Ref<N12> levelS;
    List<Ref<NV153_ItemMakeSquare>> listItem;

    static void Describe(Schema<NV153_Check>& s) {
        s.Required("levelS", &NV153_Check::levelS);
        s.Required("listItem", &NV153_Check::listItem);
    }

    void Update() override {
        if (CanPlay() && std::ranges::all_of(listItem, [](const auto& item) { return item->isOK; }))
            levelS->Win();
    }
};
BW_COMPONENT(NV153_Check);

}  // namespace bw
