#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"

namespace bw {

/// Grows or shrinks its object, or gives it another picture, when an event asks.
class ScaleOrChangeSprite : public Component {
public:
    float timeScale = 0.4f;  ///< Seconds that the scaling takes.
    Sprite newSprite;
    Vec2 scaleDes{1, 1};
    bool isVisibleAfterScale = true;

    static void Describe(Schema<ScaleOrChangeSprite>& s);
    void Scale();
    void ChangeSprite();
    void ScaleAndChangeSprite();
};

}  // namespace bw
