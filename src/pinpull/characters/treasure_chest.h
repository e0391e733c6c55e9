#pragma once

#include <string>

#include "pinpull/characters/princess.h"

namespace bw {

class SpriteRenderer;

/// Opens for whoever reaches it first. Fire ruins it; blades, gas and falling things do not.
class TreasureChest : public Princess {
public:
    std::string idle = "chest/idle";
    std::string open = "chest/open";
    std::string openLight = "chest/open_light";
    Ref<SpriteRenderer> sr;  ///< The chest as one picture, never shown: the shape in which it burns away.
    bool isBomb = false;     ///< A fake that blows up its finder, and that nobody misses.
    bool isOpened = false;

    static void Describe(Schema<TreasureChest>& s);

    void Die(std::string_view clip) override;
    /// Gone without remains.
    void Destroy();

    void OnLoad() override;
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Dress();
    const HazardTable& Hazards() const override { return kChestHazards; }
    Sequence DoFerrow() override;
    Sequence DoFlip();
};

}  // namespace bw
