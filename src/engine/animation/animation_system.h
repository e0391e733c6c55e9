#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace bw {

class Component;

/// A component that moves on in the tick's animation phase, after updates and sequences.
class Animated {
public:
    /// Advances by that much of its own clock: real time or game time.
    virtual void Animate(float seconds) = 0;
    virtual bool UsesRealTime() const = 0;
    /// Last in the tick: shows what was started too late for `Animate`, so that no frame is drawn without it.
    virtual void CatchUp() {}

protected:
    ~Animated() = default;
};

/// Runs the live animators, rigs and particle systems in the order they were enabled. They may join and leave
/// while it runs.
class AnimationSystem : public System {
public:
    template <class T>
    static void Add(T& member) {
        GetSystem<AnimationSystem>().members_.push_back({&member, &member});
    }
    static void Remove(const Component& member);

    void Animate() override;
    void EndTick() override;

private:
    struct Member {
        const Component* component = nullptr;  ///< Null where one has left.
        Animated* animated = nullptr;
    };

    template <class Call>
    void ForEach(Call call);

    std::vector<Member> members_;
};

}  // namespace bw
