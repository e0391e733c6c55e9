#pragma once

#include "frame/menus/level_list_panel.h"

namespace bw {

/// The list of the campaign's levels.
class LevelSelectPanel : public LevelListPanel {
public:
    static inline Ref<LevelSelectPanel> Instance;

    static void Describe(Schema<LevelSelectPanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp();
    void OnSelected(const LevelButton& button) override;
};

}  // namespace bw
