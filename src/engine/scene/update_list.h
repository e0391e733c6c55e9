#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

/// The live components that override one of the three updates, in the order they were enabled.
/// Components may join and leave while it runs.
class UpdateList {
public:
    explicit UpdateList(Hook hook) : hook_(hook) {}

    /// Ignores a component that does not override the hook.
    void Add(Component& component);
    void Remove(Component& component);
    /// Skips components that have not started yet.
    void Run(void (Component::*update)());

private:
    int& SlotOf(Component& component) const { return component.updateSlots_[static_cast<size_t>(hook_)]; }
    void CloseGaps();

    Hook hook_;
    std::vector<Component*> members_;  ///< Null where one has left.
    bool hasGaps_ = false;
};

}  // namespace bw
