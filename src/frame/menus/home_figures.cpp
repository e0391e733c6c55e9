/*
 * Plays the logo's entrance followed by its loop, and keeps the hero's skin up to date.
 */
#include "frame/menus/home_figures.h"

#include "engine/animation/rig.h"
#include "frame/screens/hero_skin.h"

namespace bw {

BW_COMPONENT(TItleAnim);
BW_COMPONENT(HeroPortrait);

void TItleAnim::Describe(Schema<TItleAnim>& s) {
    s.Required("anim", &TItleAnim::anim);
}

void TItleAnim::Open(Rig& logo) {
    logo.SetAnimation(0, "open", false);
    logo.AddAnimation(0, "loop", true);
}

void HeroPortrait::Update() {
    Rig& hero = *GetComponent<Rig>();
    // Compared every frame, but set only when it differs.
    if (const std::string skin = HeroSkin(hero); skin != hero.skin) hero.SetSkin(skin);
}

}  // namespace bw
