/*
 * Moves objects by themselves, either by a steady drift or from point to point. The path runners
 * share `Run`, which on each call either steps towards the current point or, once within
 * `archorRadius`, only picks the next index. The subclass looks that index up again on its next
 * update, so the points themselves may move meanwhile. `MoveHandler` keeps an index and a timer of
 * its own, works in physics steps, and uses positions copied once in `Start`.
 */
#include "iqkit/motion/path_movers.h"

#include "engine/physics/rigidbody.h"
#include "iqkit/host/game_manager.h"
#include "iqkit/host/shared_hosts.h"

namespace bw {
namespace {

// `Run` turns back to index count - 2 at the far end and to index 1 at the near one, so a single
// point would lead outside the list.
void RequirePath(int points) {
    if (points < 2) throw Fault("a path needs two points or more");
}

}  // namespace

BW_COMPONENT(NV_MoveOnUpdateItem);
BW_COMPONENT(MoveTrackingPointsEdited);

void NV_MoveOnUpdateItem::Describe(Schema<NV_MoveOnUpdateItem>& s) {
    s.Optional("isMoveRight", &NV_MoveOnUpdateItem::isMoveRight);
    s.Required("moveAmount", &NV_MoveOnUpdateItem::moveAmount);
    s.Method("Stop", &NV_MoveOnUpdateItem::Stop);
}

void NV_MoveOnUpdateItem::Update() {
    if (CanPlay() && canMove) Owner().Translate({isMoveRight ? moveAmount : -moveAmount, 0});
}

void NV_MoveOnUpdateItem::Stop() {
    if (CanPlay()) canMove = false;
}

void PathRunner::Describe(Schema<PathRunner>& s) {
    s.Optional("archorRadius", &PathRunner::archorRadius).Min(0);
    s.Optional("loop", &PathRunner::loop);
    s.Optional("dir", &PathRunner::dir);
    s.Optional("levelS", &PathRunner::levelS);
}

bool PathRunner::Run(Vec2 point, float speed, int count) {
    if (Distance(Position(), point) > archorRadius) {
        SetPosition(MoveTowards(Position(), point, speed * Time::Delta()));
    } else if (loop) {
        // Looping wraps from the last point to the first and never reaches the branches below, so
        // a looping path neither turns back nor wins.
        curretPosIndex = (curretPosIndex + 1) % count;
    } else if (dir && ++curretPosIndex == count) {
        // The increment has just stepped past the end, so the way back starts one before the last
        // point: with 3 points, 2 becomes 3 and then 1.
        curretPosIndex = count - 2;
        dir = false;
        // The index and direction are already turned round here, so with 3 points the hook sees
        // index 1.
        OnFarEnd(count);
        if (levelS) levelS->Win();
        return true;
    } else if (!dir && --curretPosIndex < 0) {
        // The same turn at the near end: 0 becomes -1 and then 1, so the first point is not made
        // for twice.
        curretPosIndex = 1;
        dir = true;
    }
    return false;
}

void MoveTrackingPointsEdited::Describe(Schema<MoveTrackingPointsEdited>& s) {
    s.Inherit<PathRunner>();
    s.Required("poss", &MoveTrackingPointsEdited::poss);
    s.Optional("speed", &MoveTrackingPointsEdited::speed).Min(0);
    s.Optional("canMove", &MoveTrackingPointsEdited::canMove);
}

void MoveTrackingPointsEdited::OnLoad() {
    RequirePath(poss.Count());
}

void MoveTrackingPointsEdited::Update() {
    if (canMove) Run(poss[curretPosIndex]->Position(), speed, poss.Count());
}

struct PointAndSpeed {
    Ref<Object> point;
    float speed = 0;  ///< World units per second, on the way to this point.

    static void Describe(Schema<PointAndSpeed>& s) {
        s.Required("point", &PointAndSpeed::point);
        s.Required("speed", &PointAndSpeed::speed).Min(0);
    }
};

/// Runs its path during play, each leg at a speed of its own.
class MoveTrackingPointSpeed : public PathRunner {
public:
    List<PointAndSpeed> listPointAndSpeed;
    float delayOnStart = 0;  ///< Seconds of play before it sets off.

    static void Describe(Schema<MoveTrackingPointSpeed>& s) {
        s.Inherit<PathRunner>();
        s.Required("listPointAndSpeed", &MoveTrackingPointSpeed::listPointAndSpeed);
        s.Optional("delayOnStart", &MoveTrackingPointSpeed::delayOnStart).Min(0);
    }
    void OnLoad() override { RequirePath(listPointAndSpeed.Count()); }
    void Update() override {
        if (!CanPlay()) return;
        // The delay runs down only during play, and the frame that uses it up does not move yet.
        if (delayOnStart > 0) {
            delayOnStart -= Time::Delta();
            return;
        }
        const PointAndSpeed& leg = listPointAndSpeed[curretPosIndex];
        const int count = listPointAndSpeed.Count();
        Run(leg.point->Position(), leg.speed, count);
    }

private:
    void OnFarEnd(int count) override { Log("{}/{}", curretPosIndex, count); }
};
BW_COMPONENT(MoveTrackingPointSpeed);

/// Shuttles round the children of `wayPoint` with a pause at each, carrying what rests on its body. Its
/// parent must lie at the world's origin.
class MoveHandler : public Component {
public:
    Ref<Object> wayPoint;
    float speed = 0.5f;  ///< World units per second.

    static void Describe(Schema<MoveHandler>& s) {
        s.Optional("wayPoint", &MoveHandler::wayPoint);
        s.Optional("speed", &MoveHandler::speed).Min(0);
    }
    void Start() override {
        if (!wayPoint) return;
        // Copying the world positions keeps the route fixed, even if the waypoints are moved
        // later.
        for (const Ref<Object>& child : wayPoint->Children()) points_.push_back(child->Position());
    }
    void FixedUpdate() override {
        if (points_.empty()) return;
        if (Distance(Owner().LocalPosition(), points_[current_]) >= kArrived) {
            StepTowards(points_[current_]);
        } else if (timer_ > 0) {
            timer_ -= Time::kPhysicsStep;
        } else {
            // The timer starts full and is refilled on leaving, so the first point gets the same
            // pause as the others.
            timer_ = kPauseSeconds;
            current_ = (current_ + 1) % points_.Count();
        }
    }

private:
    static constexpr float kArrived = 0.02f;
    static constexpr float kPauseSeconds = 0.3f;

    // The body is given a world position and the bare object a local one, so each branch starts
    // from the position of its own kind.
    void StepTowards(Vec2 point) {
        const float step = speed * Time::kPhysicsStep;
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
            body->MovePosition(MoveTowards(Position(), point, step));
        } else {
            Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), point, step));
        }
    }

    List<Vec2> points_;
    int current_ = 0;
    float timer_ = kPauseSeconds;
};
BW_COMPONENT(MoveHandler);

}  // namespace bw
