#pragma once

// All that the frame asks of the modes built on it. A mode's component derives from the interface and is put
// into the scene; nothing needs registering, and the frame runs just as well without it.

#include "engine/scene/component.h"

namespace bw {

/// The scene's component that implements `Link`, shown or not; empty when the scene has none.
template <class Link>
Ref<Link> Linked() {
    static Ref<Link> found;
    if (!found) found = FindComponent<Link>(Hidden::Include);
    return found;
}

/// The base of a pin-pull character, as far as the end of a level is concerned.
class LevelActor : public Component {
public:
    bool isDead = false;

    /// The hero gives up: too many of the level's coins are gone.
    virtual void SadFace() {}
};

/// A pool of loose things (rocks, gold) that are put away when the player leaves a level. The frame calls
/// every one in the scene.
class ILevelPool {
public:
    virtual ~ILevelPool() = default;
    virtual void ClearAll() = 0;
};

/// The brain teasers' input gate, which popups close while they are open.
class IPlayGate {
public:
    virtual ~IPlayGate() = default;
    virtual void SetCanPlay(bool canPlay) = 0;
};

/// The ripple under a tap, which only the IQ mode has. Told at every level set-up.
class ITapRipple {
public:
    virtual ~ITapRipple() = default;
    virtual void SetRippleShown(bool shown) = 0;
};

/// The level map of a tile-matching level.
class ITileBoard {
public:
    virtual ~ITileBoard() = default;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
};

/// The frame around the tile board. The HUD sets it up for a tile level and hides it for any other.
class ITilePanel {
public:
    virtual ~ITilePanel() = default;
    virtual void SetUp(int width, int height) = 0;
    virtual void SetActive(bool active) = 0;
};

/// The tile mode's event hub, told when the player has earned a continue.
class ITileEvents {
public:
    virtual ~ITileEvents() = default;
    virtual void Call_ContinueEvent() = 0;
};

}  // namespace bw
