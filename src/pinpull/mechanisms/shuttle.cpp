/*
 * Moves an object between two stops, whose world positions are read once at the start, so moving
 * the waypoint later changes nothing.
 */
#include "pinpull/mechanisms/shuttle.h"

namespace bw {
namespace {

constexpr float kArrived = 0.1f;

}  // namespace

void Shuttle::Describe(Schema<Shuttle>& s) {
    s.Optional("waypoint", &Shuttle::waypoint);
    s.Optional("speed", &Shuttle::speed).Min(0);
}

void Shuttle::OnLoad() {
    if (waypoint && waypoint->ChildCount() < 2)
        throw Fault("its waypoint needs two children to travel between");
}

void Shuttle::Start() {
    if (waypoint) wps_ = {waypoint->Child(0)->Position(), waypoint->Child(1)->Position()};
}

void Shuttle::Patrol() {
    if (!waypoint) return;
    const Vec2 stop = wps_[count_ % wps_.size()];
    if (Distance(Position(), stop) < kArrived) {
        // The arrival frame only switches stops, 0, 1, 0 and so on; travel resumes on the next
        // call.
        ++count_;
    } else {
        SetPosition(MoveTowards(Position(), stop, speed));
    }
}

}  // namespace bw
