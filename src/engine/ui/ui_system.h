#pragma once

#include "engine/scene/system.h"
#include "engine/ui/canvas.h"

namespace bw {

/// Knows the live canvases: lays them out at the end of every tick and offers them to the pointer.
class UiSystem final : public System {
public:
    UiSystem();

    void Add(Canvas& canvas) { canvases_.push_back(canvas); }
    void Remove(Canvas& canvas) { canvases_.Remove(&canvas); }
    /// The outermost live canvases, the one that is drawn last first.
    List<Ref<Canvas>> FrontToBack() const;

    void EndTick() override;

private:
    List<Ref<Canvas>> canvases_;
};

}  // namespace bw
