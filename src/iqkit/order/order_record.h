#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Shows the numbered mark of that index at a world point. False when the level has no such mark: the tap is
/// one too many, and does not count.
bool PlaceOrderMark(const List<Ref<Object>>& marks, int index, Vec2 point);

/// Remembers the order of taps for items that judge it themselves, and numbers them on the screen.
class NV19 : public Component {
public:
    List<int> listInt;                ///< The tapped values, oldest first.
    List<Ref<Object>> listOrderText;  ///< Hidden marks, one for each tap.
    int itemCount = 0;                ///< Taps that complete the record.

    static void Describe(Schema<NV19>& s);
    /// Records a tap at a world point, unless the marks are used up. Gives the value before it, or -1.
    int Get(int value, Vec2 point);
    bool Check() const { return listInt.Count() == itemCount; }
    /// Forgets the taps, and hides their marks.
    void Clear();
};

}  // namespace bw
