#pragma once

#include "engine/gameplay.h"
#include "pinpull/interfaces.h"

namespace bw {

class BoxCollider;
class SpriteRenderer;

/// A sliding gate that a lever opens, once. A shut door works the other way round: it starts open and closes.
class Door : public Component, public IOnActivated, public IHintCheckPoint {
public:
    // The open door's local position and box.
    Vec2 toPos;
    Vec2 boxSize;
    Vec2 boxOffset;
    Ref<Object> virtualDoor;   ///< Shows where a shut door will close.
    Ref<SpriteRenderer> bars;  ///< Kept as long as the box.
    bool isShut = false;

    static void Describe(Schema<Door>& s);
    void OnLoad() override;
    void Start() override;

    void OnActive() override;
    bool IsPassed() const override { return isActive_; }
    Vec2 GetPos() const override { return Position(); }

private:
    struct Layout {
        Vec2 position, size, offset;
    };

    Layout Current() const;
    void Apply(const Layout& layout);
    Sequence DoAction();

    Ref<BoxCollider> bc_;
    Layout target_;
    bool isActive_ = false;
};

}  // namespace bw
