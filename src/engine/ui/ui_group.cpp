/*
 * Tints what is painted by the group's alpha and, if asked, clips it to the object's rectangle.
 */
#include "engine/ui/ui_group.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_rect.h"

namespace bw {

BW_COMPONENT(UiGroup);

void UiGroup::Describe(Schema<UiGroup>& s) {
    s.Optional("alpha", &UiGroup::alpha).Range(0, 1);
    s.Optional("interactable", &UiGroup::interactable);
    s.Optional("blocksPresses", &UiGroup::blocksPresses);
    s.Optional("clip", &UiGroup::clip);
}

void UiGroup::Affect(Painter& painter) const {
    // Code can set the field directly, past the range given in the schema, so it is clamped again.
    painter.Tint(kWhite.WithAlpha(Clamp01(alpha)));
    if (clip) painter.Clip(RectOf(Owner()));
}

}  // namespace bw
