/*
 * Gives scene data its way into both components; the sorting order reaches the WorldText once, in
 * Start, so later changes to `order` have no effect.
 */
#include "frame/view/sprite_controls.h"

#include "engine/render/world_text.h"

namespace bw {

BW_COMPONENT(SpriteButton);
BW_COMPONENT(TextMeshEdit);

void SpriteButton::Describe(Schema<SpriteButton>& s) {
    s.Optional("action", &SpriteButton::action);
}

void TextMeshEdit::Describe(Schema<TextMeshEdit>& s) {
    s.Required("order", &TextMeshEdit::order);
}

void TextMeshEdit::Start() {
    GetComponent<WorldText>()->sortingOrder = order;
}

}  // namespace bw
