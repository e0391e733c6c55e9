/*
 * Collects what Box2D reports during a step into one `Touch` per pair of colliders, and sends the
 * enter, stay and exit callbacks afterwards. Solid contacts arrive through the listener functions
 * and trigger overlaps through `ScanTrigger`; both end up in `touches_`. The lists `changed_` and
 * `watched_` hold keys instead of pointers, so a touch that has gone in the meantime is noticed on
 * lookup. Scans have to come before `Deliver` within a step, because `Deliver` ends a watched
 * trigger touch that was not seen in the current `step_` and then advances that counter.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"

namespace bw {
namespace {

/// Calls `call(object)` for those who hear about a collider's contacts: its object and its body's.
template <class Call>
void ForReceivers(const Collider& collider, const Rigidbody* body, Call call) {
    call(collider.Owner());
    // Without the comparison an object that holds both the collider and the body would be called
    // twice.
    if (body && &body->Owner() != &collider.Owner()) call(body->Owner());
}

}  // namespace

Object& Collision::Other() const {
    return collider.Owner();
}

// Gives 0 without points, as in an exit, and for points noted before the solver ran.
float Collision::MaxImpulse() const {
    float largest = 0;
    for (const ContactPoint& point : points) largest = std::max(largest, point.normalImpulse);
    return largest;
}

// The same pair gives the same key in either order: serials 5 and 3 of a trigger pair make `3 <<
// 33 | 5 << 1 | 1`. The lowest bit keeps a trigger touch apart from a solid one.
uint64_t ContactTracker::KeyOf(const Collider& a, const Collider& b, bool isTrigger) {
    const auto [low, high] = std::minmax(a.serial_, b.serial_);
    return uint64_t{low} << 33 | uint64_t{high} << 1 | uint64_t{isTrigger};
}

bool ContactTracker::Listens(const Collider& collider, std::initializer_list<Hook> hooks) {
    bool listens = false;
    ForReceivers(collider, collider.rigidbody_, [&](const Object& object) {
        for (const auto& component : object.Components()) {
            for (Hook hook : hooks) listens |= component->Overrides(hook);
        }
    });
    return listens;
}

// Reading one side's mask is enough, as `LayerMatrix` writes each pair in both directions.
bool ContactTracker::LayersMeet(const Collider& a, const Collider& b) const {
    return layers_.MaskOf(a.Owner().Layer()).Has(b.Owner().Layer());
}

// The pointer stays good until that entry is erased; inserting others does not move it.
ContactTracker::Touch* ContactTracker::Find(uint64_t key) {
    const auto found = touches_.find(key);
    return found == touches_.end() ? nullptr : &found->second;
}

// A known touch comes back unchanged and keeps its own `first` and `second`, even if the colliders
// are now passed the other way round. A new one is entered in both colliders' lists, where
// `EndTouches` looks, and in `changed_`, which gets its enter sent.
ContactTracker::Touch& ContactTracker::Open(Collider& a, Collider& b, bool isTrigger) {
    const uint64_t key = KeyOf(a, b, isTrigger);
    const auto [entry, isNew] = touches_.try_emplace(key);
    Touch& touch = entry->second;
    if (!isNew) return touch;
    const Hook stay = isTrigger ? Hook::TriggerStay : Hook::CollisionStay;
    touch.first = a;
    touch.second = b;
    touch.isTrigger = isTrigger;
    // Settled once, when the touch opens; a component added later does not change it.
    touch.wantsStay = Listens(a, {stay}) || Listens(b, {stay});
    a.touches_.push_back(key);
    b.touches_.push_back(key);
    changed_.push_back(key);
    return touch;
}

// Sensors are turned away because `ScanTrigger` finds their overlaps itself.
bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderOf(*a), ColliderOf(*b));
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    const auto hooks = {Hook::CollisionEnter, Hook::CollisionStay, Hook::CollisionExit};
    // No touch is opened here, so `PostSolve` and `EndContact` find nothing to do for such a pair.
    if (!Listens(a, hooks) && !Listens(b, hooks)) return;
    Touch& touch = Open(a, b, false);
    // Colliders may consist of several fixtures. If two pieces rest on a floor the count is 2, and
    // the touch lasts until both have parted.
    ++touch.fixturePairs;
    if (touch.announced) return;
    // The solver has not run yet, so this is the moment to note the approach velocity. The points
    // are provisional.
    Record(touch, *contact, nullptr);
    for (Collider* side : {&a, &b}) {
        // The flag keeps a collider with many touches from being listed more than once.
        if (!std::exchange(side->recording_, true)) recording_.push_back(side);
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    const uint64_t key =
        KeyOf(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), false);
    Touch* touch = Find(key);
    // The key is only queued. If the pair meets again before delivery, the touch holds once more
    // and `Settle` sends no exit.
    if (touch && touch->fixturePairs > 0 && --touch->fixturePairs == 0) changed_.push_back(key);
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const Collider& a = ColliderOf(*contact->GetFixtureA());
    const Collider& b = ColliderOf(*contact->GetFixtureB());
    // Box2D calls this for each contact that it solves, so the two flags are tested before the
    // costlier lookup. Both may be set because of other pairs, hence the null check that follows.
    if (!a.recording_ || !b.recording_) return;
    Touch* touch = Find(KeyOf(a, b, false));
    if (touch && (!touch->announced || touch->wantsStay)) Record(*touch, *contact, impulse);
}

/// Without impulses this notes the approach, before the solver has changed the velocities.
void ContactTracker::Record(Touch& touch, b2Contact& contact, const b2ContactImpulse* impulse) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, and either may belong to `first`. The
    // sign turns everything to one view: for a `first` that lies on a floor the stored normal
    // points up, whichever of the two is A.
    const float fromFirst = &ColliderOf(*contact.GetFixtureA()) == touch.first.Get() ? 1 : -1;
    // Before the enter is sent only the first record sets the velocity, so the solved call cannot
    // overwrite the approach. This test must therefore come before the count is reset below. The
    // result is the second's velocity less the first's: falling at -5 onto a still floor gives +5.
    if (touch.pointCount == 0 || touch.announced) {
        const auto speedOf = [&](b2Fixture* fixture) {
            return FromB2(fixture->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
        };
        touch.relativeVelocity =
            (speedOf(contact.GetFixtureB()) - speedOf(contact.GetFixtureA())) * fromFirst;
    }
    // The first solved points of a step replace the provisional ones, and those of the step before.
    if (touch.recordedIn != step_) touch.pointCount = 0;
    // Only solved points claim the step. From then on further pairs of pieces append: two with two
    // points each fill all four places, and a third adds none.
    if (impulse) touch.recordedIn = step_;
    const int count = impulse ? impulse->count : contact.GetManifold()->pointCount;
    for (int i = 0; i < count && touch.pointCount < kMaxPoints; ++i) {
        touch.points[static_cast<size_t>(touch.pointCount++)] = {FromB2(manifold.points[i]),
                                                                 FromB2(manifold.normal) * -fromFirst,
                                                                 impulse ? impulse->normalImpulses[i] : 0};
    }
}

// The stamp in `seenIn` is what keeps a trigger touch alive; a step without it ends the touch. Two
// triggers that find each other share one `Touch`, since the key ignores their order.
void ContactTracker::ScanTrigger(Collider& trigger) {
    const auto hooks = {Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
    const bool listens = Listens(trigger, hooks);
    for (b2Fixture* own : trigger.fixtures_) {
        b2Body& body = *own->GetBody();
        QueryBox(*body.GetWorld(), BoxOf(*own->GetShape(), body.GetTransform()), [&](b2Fixture& near) {
            Collider& other = ColliderOf(near);
            // Leaves out pieces of the same body, and pairs in which neither collider has a
            // Rigidbody.
            if (near.GetBody() == &body || (!trigger.rigidbody_ && !other.rigidbody_)) return;
            if (!LayersMeet(trigger, other) || (!listens && !Listens(other, hooks))) return;
            if (ShapesOverlap(*own->GetShape(), body.GetTransform(), *near.GetShape(),
                              near.GetBody()->GetTransform()))
                Open(trigger, other, true).seenIn = step_;
        });
    }
}

// A severed touch has ended whatever its count or stamp still says.
bool ContactTracker::Holds(const Touch& touch) const {
    return !touch.severed && (touch.isTrigger ? touch.seenIn == step_ : touch.fixturePairs > 0);
}

void ContactTracker::Deliver() {
    // From here on `EndTouches` only queues, so no callback can erase a touch that is being worked
    // on.
    delivering_ = true;
    for (const Ref<Collider>& collider : recording_) {
        if (collider) collider->recording_ = false;
    }
    recording_.clear();

    // Exits first, so that leaving one area for the next reads in that order.
    for (uint64_t key : watched_) {
        if (const Touch* touch = Find(key); touch && !Holds(*touch)) Settle(key);
    }
    SettleChanged();
    for (uint64_t key : watched_) {
        const Touch* touch = Find(key);
        // `announcedIn` holds back the stay in the step of the enter; the first one follows a step
        // later.
        if (touch && touch->wantsStay && Holds(*touch) && touch->announcedIn != step_)
            Send(*touch, Phase::Stay);
    }
    // Stay callbacks may have hidden or removed colliders, which queued more exits.
    SettleChanged();

    // Has to precede the next loop, which dereferences `Find` without a test.
    std::erase_if(watched_, [&](uint64_t key) { return !Find(key); });
    for (uint64_t key : watched_) {
        const Touch& touch = *Find(key);
        if (touch.isTrigger) continue;
        for (const Ref<Collider>& side : {touch.first, touch.second}) {
            // Solid pairs that want stay go on recording, so that `PostSolve` refreshes their
            // points in the next step.
            if (!std::exchange(side->recording_, true)) recording_.push_back(side);
        }
    }
    // Advanced last, because everything above compares its stamps with the step that just ran.
    ++step_;
    delivering_ = false;
}

// The loop goes by index and reads the size anew each round, since a push may move the vector.
void ContactTracker::SettleChanged() {
    // Callbacks that hide things add to the list.
    for (size_t i = 0; i < changed_.size(); ++i) Settle(changed_[i]);
    changed_.clear();
}

/// Sends the enter and the exit that a pair is due; a glancing blow gets both in one step.
void ContactTracker::Settle(uint64_t key) {
    Touch* touch = Find(key);
    if (!touch) return;
    // A touch severed before its enter was sent gets neither enter nor exit.
    if (!touch->announced && !touch->severed) {
        touch->announced = true;
        touch->announcedIn = step_;
        if (touch->isTrigger || touch->wantsStay) watched_.push_back(key);
        Send(*touch, Phase::Enter);
    }
    // The pointer is still good after the callbacks, because an enter is sent only inside a
    // delivery, where `EndTouches` erases nothing.
    if (Holds(*touch)) return;
    // The copy outlives the entry, which is gone from the map and from both colliders before the
    // exit callbacks run.
    const Touch ended = *touch;
    touches_.erase(key);
    for (const Ref<Collider>& side : {ended.first, ended.second}) {
        if (side) std::erase(side->touches_, key);
    }
    if (ended.announced && ended.first && ended.second) Send(ended, Phase::Exit);
}

void ContactTracker::EndTouches(Collider& collider) {
    // Taking the list away lets `Settle` erase from the collider without disturbing this walk.
    const std::vector<uint64_t> keys = std::exchange(collider.touches_, {});
    // All are marked before the first exit goes out, so a callback in between finds none of them
    // holding. `at` relies on `Settle` taking a key from the map and from both lists together.
    for (uint64_t key : keys) touches_.at(key).severed = true;
    for (uint64_t key : keys) {
        // Inside a delivery the other side may still be owed its enter, so the exit queues behind it.
        if (delivering_) {
            changed_.push_back(key);
        } else {
            Settle(key);
        }
    }
}

void ContactTracker::Send(const Touch& touch, Phase phase) {
    SendTo(*touch.first, *touch.second, touch, phase);
    SendTo(*touch.second, *touch.first, touch, phase);
}

void ContactTracker::SendTo(Collider& own, Collider& other, const Touch& touch, Phase phase) {
    const float facing = &own == touch.first.Get() ? 1 : -1;
    // Copied because the touch is stored as `first` sees it, and the other side needs the normals
    // reversed.
    std::array<ContactPoint, kMaxPoints> points = touch.points;
    for (ContactPoint& point : points) point.normal *= facing;
    const size_t count = phase == Phase::Exit ? 0 : static_cast<size_t>(touch.pointCount);
    const Collision collision{other, own, touch.relativeVelocity * facing, {points.data(), count}};

    static constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    static constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    // Indexes both tables, so their order must match `Phase`: Enter 0, Stay 1, Exit 2.
    const size_t call = static_cast<size_t>(phase);
    ForReceivers(own, own.rigidbody_, [&](const Object& object) {
        // Asked for each receiver in turn, as a callback just before may have hidden this one.
        if (!object.IsShown()) return;
        Notify(object, [&](Component& component) {
            if (touch.isTrigger) {
                (component.*kTriggerCalls[call])(other);
            } else {
                (component.*kCollisionCalls[call])(collision);
            }
        });
    });
}

}  // namespace bw
