#include "engine/device/device.h"
#include "engine/gameplay.h"
#include "engine/input/desktop_phone.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace bw {

/// Shows the fingers that the mouse has left on the screen or mirrors.
class FingerMarks : public Drawable {
public:
    Sprite finger, pivot;

    static void Describe(Schema<FingerMarks>& s) {
        s.Inherit<Drawable>();
        s.Required("finger", &FingerMarks::finger);
        s.Required("pivot", &FingerMarks::pivot);
    }
    bool IsOverlay() const override { return true; }

    void Draw(Painter& painter) const override {
        using Kind = DesktopPhone::FingerMark::Kind;
        constexpr float kPreviewAlpha = 0.45f;
        const Vec2 size{2 * DesktopPhone::FingerRadius()};
        painter.SetTransform({});
        // The marks are in the window's pixels, of which low graphics draws only some.
        painter.SetView(Rect{{}, Screen::Size()});
        for (const DesktopPhone::FingerMark& mark : DesktopPhone::FingerMarks()) {
            painter.DrawSprite(mark.kind == Kind::Pivot ? pivot : finger, Rect::Around(mark.screen, size),
                               mark.kind == Kind::Preview ? color.WithAlpha(kPreviewAlpha) : color);
        }
    }
};
BW_COMPONENT(FingerMarks);

}  // namespace bw
