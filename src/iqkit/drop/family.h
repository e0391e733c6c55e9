#pragma once

#include "engine/gameplay.h"

// Operations on an object's parent and children, for a level's events to call.

namespace bw {

/// Takes objects as its children, and counts them.
class GetChildToWin : public Component {
public:
    static void Describe(Schema<GetChildToWin>& s);
    void GetChild(Ref<Object> child) { child->SetParent(&Owner()); }
    int GetChildCount() const { return Owner().ChildCount(); }
};

}  // namespace bw
