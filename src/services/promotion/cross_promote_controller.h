#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "services/promotion/game_list.h"

namespace bw {

/// Keeps a list of other apps with their pictures, to recommend one when no real advertisement can be had.
class CrossPromoteController : public Component {
public:
    static inline Ref<CrossPromoteController> Instance;

    std::string defaultData;       ///< The list to use when the remote configuration has left none.
    List<Sprite> defaultAdAssets;  ///< Built-in pictures, by `GameData::id`.
    Ref<Object> demoButton;        ///< Calls `SetUp`; drawn over every screen.
    GameList game;
    bool isConnected = true;  ///< Its own last request went through.

    static void Describe(Schema<CrossPromoteController>& s);
    void Start() override;

    /// Once a run: reads the list and downloads its pictures.
    void Init();
    /// Offers the first app that is not installed and has showings left, if the game is offline.
    void SetUp();

private:
    bool OfferFirstEligible();
    Sequence DoCheckInternet();
    Sequence DoDownload();

    bool isInit_ = false;
};

}  // namespace bw
