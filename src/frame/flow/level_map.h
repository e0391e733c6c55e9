#pragma once

#include "engine/gameplay.h"
#include "frame/links.h"

namespace bw {

class IHintCheckPoint;

/// What a pin-pull level holds that can win it; the progress strip draws its icon from these.
struct GoalFlags {
    bool isGold = false;
    bool isGoblin = false;
    bool isChest = false;
    bool isPrincess = false;
};

/// The component on the root of every level. A mode derives its map from it, and all that happens in a level
/// is reported through `Check`, `Finish` and `Lose`. The current one is `CurrentMap()`.
///
/// The root's first child is the layout. It stays hidden and untouched; each attempt plays on a fresh copy.
class LevelMap : public Component {
public:
    int level = -1;
    Ref<Object> tempMap;         ///< The hidden layout.
    Ref<Object> dynamicObj;      ///< The layout's child named "Dynamic".
    Ref<Object> content;         ///< This attempt's copy of the layout.
    Ref<Object> dynamicContent;  ///< The copy's first child.

    Ref<LevelActor> zoomInCharacter;  ///< Whom the camera closes in on when the level ends.
    Ref<LevelActor> torvik;           ///< The hero, who registers himself.

    int totalDestroyedCoin = 0;
    bool isCoinDestroyed = false;  ///< So many coins are gone that the level is lost.
    bool isAttached = false;
    bool isInit = false;
    bool isFinished = false;  ///< This attempt has reported its result.

    static void Describe(Schema<LevelMap>& s);

    /// The player made a move: pulled `point`, or (null) cut a rope or tapped a block.
    virtual void OnDrag(IHintCheckPoint* /*point*/) {}
    virtual void ShowHint() {}
    /// Makes `content`, a shown copy of the layout. The caller has destroyed the previous one (`Clean`).
    virtual void Attach();
    /// One-time work; `isInit` tells whether it has been done.
    virtual void Init() { isInit = true; }
    /// Progress that may have won the level.
    virtual void Check() {}
    /// An override tests and sets `isFinished` itself and ends in `GameController::FinishLevel`.
    virtual void Finish() { isFinished = true; }
    /// Likewise, ending in `GameController::GameOver`.
    virtual void Lose() { isFinished = true; }
    /// Starts an attempt. An override rebuilds `content` and clears `isFinished`.
    virtual void SetUp(int number);
    virtual void Show() { Active(); }

    virtual GoalFlags Goals() const { return {}; }

    void Active() { Owner().SetActive(true); }
    void Deactive() { Owner().SetActive(false); }

    /// One of the level's coins melted; the fourth loses the level.
    void DestroyCoin();

protected:
    /// Takes the first child as `tempMap`, hides it and finds `dynamicObj`, unless that has been done.
    void FindLayout();
    /// Hides and destroys the previous attempt's copy, and forgets its destroyed coins.
    virtual void Clean();
    /// Copies the layout to `content`, still hidden, under the next name: "map0", "map1" and so on.
    void CopyLayout();

private:
    void ResetPlaySFX() { canPlaySFX_ = true; }

    bool canPlaySFX_ = true;
    int copies_ = 0;
};

/// The map of the level being played, or last played; empty before the first.
Ref<LevelMap> CurrentMap();

}  // namespace bw
