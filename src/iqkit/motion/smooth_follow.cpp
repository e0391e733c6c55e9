/*
 * Moves its object a share of the way towards an offset target on each frame, treating x and y
 * separately and keeping to a box.
 */
#include "iqkit/motion/smooth_follow.h"

#include "engine/render/camera.h"

namespace bw {

BW_COMPONENT(SmoothFollow);

void SmoothFollow::Describe(Schema<SmoothFollow>& s) {
    s.Optional("m_Target", &SmoothFollow::m_Target);
    s.Required("topLRestrict", &SmoothFollow::topLRestrict);
    s.Required("botRRestrict", &SmoothFollow::botRRestrict);
    // The minimum keeps `1 / m_DampTime` finite.
    s.Optional("m_DampTime", &SmoothFollow::m_DampTime).Min(0.001f);
    s.Optional("m_XOffset", &SmoothFollow::m_XOffset);
    s.Optional("m_YOffset", &SmoothFollow::m_YOffset);
    s.Optional("margin", &SmoothFollow::margin).Min(0);
}

Ref<SmoothFollow> SmoothFollow::AddToCamera() {
    return Camera::Main()->Owner().AddComponent<SmoothFollow>();
}

void SmoothFollow::Update() {
    if (!m_Target) return;
    const auto ease = [this](float from, float to, float rate, float low, float high) {
        const float next = std::abs(from - to) > margin ? Lerp(from, to, rate * Time::Delta()) : to;
        // A step that would leave the box is dropped, not cut short at the edge.
        return next < low || next > high ? from : next;
    };
    const Vec2 target = m_Target->Position() + Vec2{m_XOffset, m_YOffset};
    const Vec2 topL = topLRestrict->Position();
    const Vec2 botR = botRRestrict->Position();
    // At the default 10, a frame of 0.02 seconds covers 0.2% of the way in x and 20% in y.
    SetPosition({ease(Position().x, target.x, 1 / m_DampTime, topL.x, botR.x),
                 ease(Position().y, target.y, m_DampTime, botR.y, topL.y)});
}

}  // namespace bw
