/*
 * Brings collisions and trigger entries together in one filter, Meet, which decides whether the
 * contact counts and then raises the event.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "iqkit/host/game_manager.h"

namespace bw {

/// Raises its event when something bumps into it or enters it.
class RigidbodyTouchAnythingDoSth : public Component {
public:
    bool isCallOnce = false;
    bool isCheckTag = false;  ///< Only objects tagged `tagz` count.
    // When false, an accepted contact raises nothing, yet still uses up `isCallOnce`.
    bool isCallEvent = false;
    std::string tagz;
    Event<> myEvent;

    static void Describe(Schema<RigidbodyTouchAnythingDoSth>& s) {
        s.Optional("isCallOnce", &RigidbodyTouchAnythingDoSth::isCallOnce);
        s.Optional("isCheckTag", &RigidbodyTouchAnythingDoSth::isCheckTag);
        s.Optional("isCallEvent", &RigidbodyTouchAnythingDoSth::isCallEvent);
        s.Optional("tagz", &RigidbodyTouchAnythingDoSth::tagz);
        s.Optional("myEvent", &RigidbodyTouchAnythingDoSth::myEvent);
    }

    void OnCollisionEnter(const Collision& collision) override { Meet(collision.Other()); }
    void OnTriggerEnter(Collider& other) override { Meet(other.Owner()); }

private:
    void Meet(const Object& other) {
        // A contact made while CanPlay() is false is dropped, not kept for later.
        if (!CanPlay() || !active_ || (isCheckTag && !other.HasTag(tagz))) return;
        // Cleared before the event, so that a contact caused by a handler cannot raise it a second
        // time.
        if (isCallOnce) active_ = false;
        if (isCallEvent) myEvent();
    }

    bool active_ = true;
};
BW_COMPONENT(RigidbodyTouchAnythingDoSth);

}  // namespace bw
