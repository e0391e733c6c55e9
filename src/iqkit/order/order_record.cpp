/*
 * Keeps a list of tapped values in step with a row of marks: the length of the list picks the next
 * mark.
 */
#include "iqkit/order/order_record.h"

namespace bw {

BW_COMPONENT(NV19);

bool PlaceOrderMark(const List<Ref<Object>>& marks, int index, Vec2 point) {
    if (!marks.HasIndex(index)) return false;
    marks[index]->SetPosition(point);
    marks[index]->SetActive(true);
    return true;
}

void NV19::Describe(Schema<NV19>& s) {
    s.Required("listOrderText", &NV19::listOrderText);
    s.Required("itemCount", &NV19::itemCount).Min(1);
}

int NV19::Get(int value, Vec2 point) {
    const int previous = listInt.empty() ? -1 : listInt.back();
    // With 3 marks, a fourth tap asks for index 3, which fails, so its value is not stored.
    if (PlaceOrderMark(listOrderText, listInt.Count(), point)) listInt.push_back(value);
    return previous;
}

void NV19::Clear() {
    listInt.clear();
    for (const Ref<Object>& mark : listOrderText) mark->SetActive(false);
}

}  // namespace bw
