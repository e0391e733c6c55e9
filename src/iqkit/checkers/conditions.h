#pragma once

#include "engine/gameplay.h"

namespace bw {

/// A flag on an object, which triggers raise and checkers read.
class ItemContainOkBool : public Component {
public:
    bool isOK = false;

    static void Describe(Schema<ItemContainOkBool>& s);
    /// Down when play begins, whatever was done to it while the level was built.
    void Start() override { isOK = false; }
    void OK() { isOK = true; }
};

/// True also for an empty list.
bool AreAllOK(const List<Ref<ItemContainOkBool>>& items);
/// By the objects' own flags, whatever their parents do.
int CountActive(const List<Ref<Object>>& objects);

}  // namespace bw
