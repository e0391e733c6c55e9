/*
 * Stores the kind and the gone flag of a cell as integers in Prefs, under names made unique by the
 * cell's index.
 */
#include "tiles/slot_data.h"

#include "engine/device/prefs.h"
#include "tiles/rules/grid.h"

namespace bw {

void SlotData::Update_Key(int newKey) const {
    Prefs::SetInt(KEY, newKey);
}

void SlotData::Update_IsHide(bool isHide) const {
    Prefs::SetInt(IS_HIDE, isHide);
}

int SlotData::Get_Key() const {
    return Prefs::GetInt(KEY);
}

bool SlotData::Get_IsHide() const {
    return Prefs::GetInt(IS_HIDE) == 1;
}

SlotManager::SlotManager() : slotDatas(Tiles::kMaxCells) {
    for (int index = 0; index < slotDatas.Count(); ++index) {
        // Index 12 gives "KEY12" and "IS_HIDE12"; without the number all cells would share one
        // record.
        slotDatas[index].KEY += std::to_string(index);
        slotDatas[index].IS_HIDE += std::to_string(index);
    }
}

}  // namespace bw
