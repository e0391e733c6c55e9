/*
 * Registers the component and adds its box size to the inherited text fields.
 */
#include "engine/render/world_text.h"

#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(WorldText);

void WorldText::Describe(Schema<WorldText>& s) {
    s.Inherit<TextDrawable>();
    s.Optional("size", &WorldText::size);
}

}  // namespace bw
