#pragma once

#include <limits>

#include "iqkit/teaser.h"

namespace bw {

/// Is judged against the nearest of several targets: it wins there, or goes back.
template <class Host>
class DropOnNearest : public DragItem {
public:
    Ref<Host> levelS;
    List<Ref<Object>> listIT;
    bool comeToDes = false;  ///< It glides onto the target that it wins at.

    static void Describe(Schema<DropOnNearest>& s) {
        s.Required("levelS", &DropOnNearest::levelS);
        s.Required("listIT", &DropOnNearest::listIT);
        s.Optional("comeToDes", &DropOnNearest::comeToDes);
        s.Optional("DeP", &DropOnNearest::home);
    }

protected:
    virtual bool Fits(const Object& target) const = 0;

private:
    static constexpr float kGlideSeconds = 0.4f;

    void OnDrop() override {
        const int nearest = Nearest(listIT, std::numeric_limits<float>::max());
        if (nearest < 0 || !Fits(*listIT[nearest])) return GoHome();
        if (comeToDes) GlideTo(*listIT[nearest], kGlideSeconds);
        levelS->Win();
    }
};

}  // namespace bw
