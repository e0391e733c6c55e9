#pragma once

#include "engine/gameplay.h"

namespace bw {

class TextDrawable;

/// A number picker inside a level: the player steps to a count and submits it as the answer.
class CountPanel : public Component {
public:
    int current = 0;
    int target = 0;
    Ref<TextDrawable> countText;

    static void Describe(Schema<CountPanel>& s);

    void UpdateText(int dir);
    void Submit();
};

}  // namespace bw
