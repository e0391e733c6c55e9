/*
 * Treats rigs and prefabs as one long queue, rigs first, with `next_` keeping the place between
 * calls of Step.
 */
#include "engine/content/warm_up.h"

#include <chrono>

#include "engine/animation/rig_data.h"

namespace bw {

ContentWarmUp::ContentWarmUp(Content& content)
    : content_(content), rigs_(content.Files("rigs", ".yaml")), prefabs_(content.Files("prefabs", ".yaml")) {}

bool ContentWarmUp::Step(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (next_ < rigs_.size() + prefabs_.size()) {
        // Moves on before loading, so a file that throws is not tried again.
        const size_t index = next_++;
        try {
            if (index < rigs_.size()) {
                content_.Asset<RigData>(rigs_[index]);
            } else {
                content_.Document(prefabs_[index - rigs_.size()]);
            }
        } catch (const ContentError&) {
            // Left for the level that needs it, which reports it the way it always has.
        }
        // Checked after the file, so even a budget of zero makes progress.
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return next_ < rigs_.size() + prefabs_.size();
}

}  // namespace bw
