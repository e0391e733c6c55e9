#pragma once

#include "engine/gameplay.h"

namespace bw {

class Image;
class Text;

/// Runs the loading scene: builds the main scene behind a filling bar, then switches to it.
class GameLoader : public Component {
public:
    /// Set when the main scene is about to appear.
    static inline WorldLocal<bool> isLoaded;

    Ref<Text> text;
    Ref<Image> loadingBar;

    static void Describe(Schema<GameLoader>& s);
    void Start() override;

private:
    Sequence DoCaption();
    Sequence DoLoad();
};

}  // namespace bw
