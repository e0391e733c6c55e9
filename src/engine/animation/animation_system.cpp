#include "engine/animation/animation_system.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace bw {

void AnimationSystem::Remove(const Component& member) {
    for (Member& entry : GetSystem<AnimationSystem>().members_) {
        if (entry.component == &member) entry = {};
    }
}

template <class Call>
void AnimationSystem::ForEach(Call call) {
    // Those that join meanwhile wait for the next round, or two that show each other would never stop.
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
        const Member member = members_[i];
        if (member.component) Guarded(member.component, [&] { call(*member.animated); });
    }
}

void AnimationSystem::Animate() {
    const float gameDelta = Time::Delta();
    ForEach([&](Animated& member) { member.Animate(member.UsesRealTime() ? Time::kRealDelta : gameDelta); });
}

void AnimationSystem::EndTick() {
    ForEach([](Animated& member) { member.CatchUp(); });
    std::erase_if(members_, [](const Member& member) { return !member.component; });
}

}  // namespace bw
