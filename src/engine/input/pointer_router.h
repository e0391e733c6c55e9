#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace bw {

/// Who is asked what a press has hit, in this order.
enum class PickLayer { Interface, World };

/// Turns touches into `OnPointerPress`, `OnPointerDrag` and `OnPointerRelease` on all components of the
/// pressed object. Drags begin on the tick after the press. A hidden object gets nothing. A cancelled touch
/// is released like any other; `Input::FindTouch(id)->phase` tells them apart. Get it with
/// `GetSystem<PointerRouter>()`.
class PointerRouter final : public System {
public:
    /// Gives the front object under the pointer, or null.
    using Picker = std::function<Object*(const Pointer&)>;

    void SetPicker(PickLayer layer, Picker picker);

    /// What a press there would go to; null for nothing.
    Object* Pick(const Pointer& pointer) const;
    Object* Pick(PickLayer layer, const Pointer& pointer) const;
    bool IsOverInterface(const Pointer& pointer) const;

    /// The object that the touch holds; null for none.
    Object* HeldBy(int id) const;
    /// Sends the rest of a touch to another object (null: to nobody), as when a list starts to scroll under a
    /// pressed button. Neither side is told.
    void Transfer(int id, Object* to);

    /// Called by the input system once a tick.
    void Route(const List<Touch>& touches);

private:
    struct Hold {
        Ref<Object> object;
        bool justTakenByInterface = false;
    };

    void Press(const Pointer& pointer);

    std::array<Picker, 2> pickers_;
    std::map<int, Hold> holds_;  ///< By touch id.
};

}  // namespace bw
