/*
 * Tests lists afresh on each call and keeps no result, so checkers may poll it every frame. `OK`
 * is registered by name so that a scene's events can raise the flag.
 */
#include "iqkit/checkers/conditions.h"

#include <algorithm>

namespace bw {

BW_COMPONENT(ItemContainOkBool);

void ItemContainOkBool::Describe(Schema<ItemContainOkBool>& s) {
    s.Method("OK", &ItemContainOkBool::OK);
}

bool AreAllOK(const List<Ref<ItemContainOkBool>>& items) {
    return std::ranges::all_of(items, [](const auto& item) { return item->isOK; });
}

int CountActive(const List<Ref<Object>>& objects) {
    return static_cast<int>(std::ranges::count_if(objects, [](const auto& one) { return one->IsActive(); }));
}

}  // namespace bw
