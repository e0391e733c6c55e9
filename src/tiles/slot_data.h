#pragma once

#include <string>

#include "engine/core/list.h"

namespace bw {

/// What is saved of one cell. Every change is stored at once.
struct SlotData {
    std::string KEY = "KEY";          ///< The name under which its kind is saved.
    std::string IS_HIDE = "IS_HIDE";  ///< Likewise for whether its tile is gone.

    void Update_Key(int newKey) const;
    void Update_IsHide(bool isHide) const;
    int Get_Key() const;
    bool Get_IsHide() const;
};

/// The records of the largest board, row by row: "KEY0" and "IS_HIDE0", "KEY1" and so on.
struct SlotManager {
    SlotManager();

    List<SlotData> slotDatas;
};

}  // namespace bw
