/*
 * Keeps components in joining order, each knowing its own slot, so leaving needs no search.
 */
#include "engine/scene/update_list.h"

namespace bw {

void UpdateList::Add(Component& component) {
    if (!component.Overrides(hook_)) return;
    SlotOf(component) = static_cast<int>(members_.size());
    members_.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    if (!component.Overrides(hook_)) return;
    // Blanked, not erased: erasing would shift the members under a running loop and make other
    // slots wrong.
    members_[SlotOf(component)] = nullptr;
    hasGaps_ = true;
}

void UpdateList::Run(void (Component::*update)()) {
    if (hasGaps_) CloseGaps();
    // Whoever joins during the run waits for the next one, so nobody is updated twice.
    const size_t count = members_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = members_[i];
        if (component && component->started_) Guarded(component, [&] { (component->*update)(); });
    }
}

void UpdateList::CloseGaps() {
    std::erase(members_, nullptr);
    // Erasing moved members down: in A, null, C the slot of C goes from 2 to 1.
    for (size_t i = 0; i < members_.size(); ++i) SlotOf(*members_[i]) = static_cast<int>(i);
    hasGaps_ = false;
}

}  // namespace bw
