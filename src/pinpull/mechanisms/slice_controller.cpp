/*
 * Turns the held pointer's path into cuts. Each frame Update casts a ray from the last point to
 * the present one, and Cut passes the rope segments it hits to their ropes. OnSlice then plays the
 * sound, tells the map and runs the callbacks; it is also exposed as a method, so it can run
 * without a cut.
 */
#include "pinpull/mechanisms/slice_controller.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/mechanisms/rope.h"
#include "pinpull/play_state.h"

namespace bw {
namespace {

constexpr float kTrailDelay = 0.1f;
constexpr size_t kMostCutsPerFrame = 10;

// The sequence runs on the host, so the trail may be gone by the next frame and is checked before
// its time is restored.
Sequence ResetTrail(Ref<TrailRenderer> trail) {
    const float time = std::exchange(trail->time, 0);
    co_await NextFrame();
    if (trail) trail->time = time;
}

}  // namespace

BW_COMPONENT(SliceController);

void SliceController::Describe(Schema<SliceController>& s) {
    s.Required("pointer", &SliceController::pointer);
    s.Required("tr", &SliceController::tr);
    s.Required("mask", &SliceController::mask);
    s.Optional("canSlice", &SliceController::canSlice);
    s.Optional("callback", &SliceController::callback);
    s.Method("Active", &SliceController::Active);
    s.Method("Deactive", &SliceController::Deactive);
    s.Method("OnSlice", &SliceController::OnSlice);
}

void SliceController::Update() {
    const Vec2 point = Input::PointerWorld();
    if (!canSlice) return;
    if (Input::PointerPressed()) {
        pointer->SetPosition(point);
        // Starts the path afresh, or the first ray would reach back to where the previous swipe
        // ended.
        lastPos_ = point;
        tr->emitting = false;
        timer_ = kTrailDelay;
    }
    if (!Input::PointerHeld()) return;

    const GameMode mode = CurrentMode();
    // In these two modes the pointer and its trail still follow the finger, but nothing is cut.
    if (mode != GameMode::Pikachu && mode != GameMode::IQ) Cut(lastPos_, point);
    lastPos_ = point;
    pointer->SetPosition(point);
    timer_ -= Time::Delta();
    tr->emitting = timer_ <= 0;
}

void SliceController::Cut(Vec2 from, Vec2 to) {
    List<RaycastHit> hits = Physics::RaycastAll(from, to - from, Distance(from, to), mask);
    if (hits.empty()) return;
    hits.resize(std::min(hits.size(), kMostCutsPerFrame));
    for (const RaycastHit& hit : hits) {
        const Ref<Rope> rope = hit.collider->Owner().GetComponentInParent<Rope>();
        // Whatever the mask lets through counts as a hit, so OnSlice follows even if no rope was
        // among them.
        if (!rope) continue;
        rope->Slice(*hit.collider->Body());
    }
    OnSlice();
}

void SliceController::OnSlice() {
    Log("ON SLICE");
    SoundManager::Instance->PlaySFX(SFX::slice);
    CurrentMap()->OnDrag(nullptr);
    callback();
    // Emptied before it is called, so the action can register another for the next cut.
    if (const auto act = std::exchange(act_, nullptr)) act();
}

void SliceController::Deactive() {
    pointer->SetActive(false);
    canSlice = true;
    Owner().SetActive(false);
}

void TrainRendererExtensions::Reset(TrailRenderer& trail, Component& host) {
    host.StartSequence(ResetTrail(trail));
}

}  // namespace bw
