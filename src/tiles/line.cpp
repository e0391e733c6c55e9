#include "tiles/line.h"

#include "engine/render/line_renderer.h"

namespace bw {
namespace {

constexpr float kShownSeconds = 0.25f;

}  // namespace

BW_COMPONENT(Line);

void Line::DrawLine(const List<Vec2>& positions) {
    for (const Ref<LineRenderer>& stroke : Owner().GetComponents<LineRenderer>()) stroke->points = positions;
    SetShown(true);
    Start_DisableLine();
}

void Line::Start_DisableLine() {
    // A line drawn again gets its full time, also when the last one was taken away early.
    turningOff_.Stop();
    turningOff_ = StartSequence(TurnOffLine());
}

void Line::SetShown(bool shown) {
    for (const Ref<LineRenderer>& stroke : Owner().GetComponents<LineRenderer>()) stroke->SetEnabled(shown);
}

Sequence Line::TurnOffLine() {
    co_await Seconds(kShownSeconds);
    SetShown(false);
}

}  // namespace bw
