/*
 * Plays the effects of the manager prefab and checks that they emit particles, end, and hand their
 * instance back for reuse. The last test follows the hint pack that a shop button sends to its
 * counter.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_drawable.h"
#include "frame/effects/effect_manager.h"
#include "frame/effects/hint_add_effect.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

class EffectsTest : public WorldFixture {
protected:
    // The member initializer of effects runs before this body, so the manager already exists when
    // the first tick comes.
    EffectsTest() { Tick(); }

    static int ParticlesOf(const Object& object) {
        int count = 0;
        for (const auto& system : object.GetComponentsInChildren<ParticleSystem>())
            count += system->ParticleCount();
        return count;
    }

    Ref<EffectManager> effects = Instantiate("prefabs/effects/manager.yaml")->GetComponent<EffectManager>();
};

TEST_F(EffectsTest, EveryEffectShowsSomethingAndComesBackToItsPool) {
    const auto block = Build("SpriteRenderer: {sprite: effects/stone}")->GetComponent<SpriteRenderer>();
    // The loop relies on kEffectMonsterDeath being the highest type, which the Fault for the next
    // number confirms.
    for (int type = 0; type <= kEffectMonsterDeath; ++type) {
        const Ref<EffectAbstract> effect = effects->Get(type);
        // The types from embers to burning cling to a sprite and take its renderer, while the
        // others take a position. The range test depends on the order of the enumeration.
        if (type >= kEffectEmbers && type <= kEffectBurning) {
            effect->Active(*block);
        } else {
            effect->Active(Vec2(1, 2));
        }
        RunFor(0.2f);
        EXPECT_GT(ParticlesOf(effect->Owner()), 0) << type;
        RunFor(2);
        EXPECT_FALSE(effect->IsUsing()) << type;
        // Getting the same instance again shows that it was returned, not replaced.
        EXPECT_EQ(effects->Get(type), effect) << type;
    }
    EXPECT_THROW(effects->Get(kEffectMonsterDeath + 1), Fault);
}

TEST_F(EffectsTest, ExplosionsTakeAnInstanceEachWhileSmokeSharesOne) {
    for (const EffectType type : {kEffectBlast, kEffectSmoke}) {
        const Ref<EffectAbstract> first = effects->Get(type);
        first->Active(Vec2());
        // The first instance is still active, so a blast must come from another one while smoke
        // gets the same one back.
        EXPECT_EQ(effects->Get(type) == first, type == kEffectSmoke);
    }
}

TEST_F(EffectsTest, AHintPackFliesToTheCounterAndGoes) {
    const HintAddEffect& flight = *HintAddEffect::instance;
    Build("{at: [-1, -3], ButtonShop: {num: n1}}")->GetComponent<ButtonShop>()->HintEffect();
    EXPECT_EQ(flight.countText->text, "+5");
    EXPECT_TRUE(flight.listPack[0]->IsShown());
    EXPECT_FALSE(flight.listPack[1]->IsShown());
    // The icon must be close to its goal after 1.45 s and gone by 1.65 s.
    RunFor(1.45f);
    EXPECT_TRUE(flight.hintIconHolder->IsShown());
    EXPECT_LT(Distance(flight.hintIconHolder->Position(), flight.desP->Position()), 0.4f);
    RunFor(0.2f);
    EXPECT_FALSE(flight.hintIconHolder->IsShown());
}

}  // namespace
}  // namespace bw
