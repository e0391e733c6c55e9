#pragma once

#include "engine/gameplay.h"

namespace bw {

class InputField;

/// The controls beneath the settings that only developers see: a jump to any level, and the advertising
/// debugger.
class DeveloperRow : public Component {
public:
    Ref<InputField> levelField;
    List<Ref<Object>> levelControls;
    Ref<Object> adButton;

    static void Describe(Schema<DeveloperRow>& s);
    void OnEnable() override;

    /// Closes the settings, and starts the typed level of the current mode when a number was typed.
    void Apply();
    void DebugAd();
};

}  // namespace bw
