#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// The parent of all panels. It initialises them, since hidden objects get no callbacks of their own.
class PanelManager : public Component {
public:
    static inline Ref<PanelManager> Instance;

    /// Those that lie elsewhere may be listed in the scene; the direct children are added at the start.
    List<Ref<Panel>> panels;

    static void Describe(Schema<PanelManager>& s);
    void Start() override { Init(); }

    void Init();
    /// Takes every panel off the screen without its animation.
    void DismissAll();
    Ref<Panel> GetPanel(int index) const { return panels[index]; }
};

}  // namespace bw
