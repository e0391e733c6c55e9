#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "pinpull/interfaces.h"

namespace bw {

class SpriteRenderer;

/// A pooled coin, gem or nugget; a sweet at Halloween.
class Gold : public Component, public IMeltable {
public:
    Ref<SpriteRenderer> sr;
    List<Sprite> sprites;
    List<Sprite> hlwSprites;
    float defScale = 1;  ///< Of the picture, like the next.
    float hlwScale = 1;
    Ref<Object> ps;  ///< A sparkle that one coin in ten shows.
    List<AudioClip> clips;

    static void Describe(Schema<Gold>& s);

    /// The coin is lost, which counts against the level.
    void Destroy() override;

    void OnCreate() override;
    void OnLoad() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnChanged();

    bool canPlaySound_ = false;
    bool sparkles_ = false;
    bool isCollected_ = false;
    bool isFull_ = false;  ///< It fell into a crowded chest, and vanishes into the heap.
};

/// Hides a piece of gold, now and then with a glint.
void CrumbleGold(Object& piece);

}  // namespace bw
