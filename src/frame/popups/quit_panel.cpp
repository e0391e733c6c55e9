/*
 * Ends the game through Device, but only while the panel still reports itself open.
 */
#include "frame/popups/quit_panel.h"

#include "engine/device/device.h"

namespace bw {

BW_COMPONENT(QuitPanel);

void QuitPanel::Describe(Schema<QuitPanel>& s) {
    s.Inherit<Panel>();
    s.Method("Quit", &QuitPanel::Quit);
}

void QuitPanel::Quit() {
    if (IsOpen()) Device::Quit();
}

}  // namespace bw
