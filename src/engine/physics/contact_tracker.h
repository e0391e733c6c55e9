#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/shapes.h"

namespace bw {

/// Turns Box2D's reports about pairs of fixtures into callbacks about pairs of colliders. During a step it
/// only takes notes, because game code may change anything and Box2D allows no change; `Deliver` makes the
/// calls. Pairs that nobody listens to are never noted. Private to physics.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(const LayerMatrix& layers) : layers_(layers) {}

    /// Finds what a trigger overlaps after a step. Box2D's sensors miss bodies that sleep or are not dynamic.
    void ScanTrigger(Collider& trigger);
    void Deliver();
    /// Ends the contacts of a collider that leaves the world.
    void EndTouches(Collider& collider);

private:
    static constexpr int kMaxPoints = 4;

    /// What is known about two colliders that touch, as the first sees it.
    struct Touch {
        Ref<Collider> first, second;
        bool isTrigger = false;
        bool wantsStay = false;
        bool announced = false;   ///< The enter has been sent.
        bool severed = false;     ///< One of them has left the world.
        int fixturePairs = 0;     ///< Of a collision: how many of their pieces touch.
        int64_t seenIn = -1;      ///< Of a trigger: the step of the last overlap.
        int64_t recordedIn = -1;  ///< The step that the points belong to.
        int64_t announcedIn = -1;
        Vec2 relativeVelocity;
        std::array<ContactPoint, kMaxPoints> points;
        int pointCount = 0;
    };
    enum class Phase { Enter, Stay, Exit };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static uint64_t KeyOf(const Collider& a, const Collider& b, bool isTrigger);
    static bool Listens(const Collider& collider, std::initializer_list<Hook> hooks);
    bool LayersMeet(const Collider& a, const Collider& b) const;
    Touch* Find(uint64_t key);
    Touch& Open(Collider& a, Collider& b, bool isTrigger);
    void Record(Touch& touch, b2Contact& contact, const b2ContactImpulse* impulse);
    bool Holds(const Touch& touch) const;
    void Settle(uint64_t key);
    void SettleChanged();
    static void Send(const Touch& touch, Phase phase);
    static void SendTo(Collider& own, Collider& other, const Touch& touch, Phase phase);

    const LayerMatrix& layers_;
    /// Only ever searched: the lists give the order, so that every run delivers alike.
    std::unordered_map<uint64_t, Touch> touches_;
    std::vector<uint64_t> changed_;  ///< May have begun or ended.
    std::vector<uint64_t> watched_;  ///< Looked at every step: triggers, and those that want stay.
    std::vector<Ref<Collider>> recording_;
    int64_t step_ = 0;
    bool delivering_ = false;
};

}  // namespace bw
