#pragma once

#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "frame/popups/panel.h"
#include "services/promotion/game_list.h"

namespace bw {

class Image;

/// Shows a downloaded picture as large as fits its object's rectangle.
class DownloadedImage : public Drawable {
public:
    Texture texture;

    void Draw(Painter& painter) const override;
};

/// Recommends another app, with its picture and a way to its store page.
class AdInterPanel : public Panel {
public:
    static inline Ref<AdInterPanel> Instance;
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;

    Ref<DownloadedImage> download;
    Ref<Image> image;  ///< For the built-in picture, when none was downloaded.
    GameData current;

    static void Describe(Schema<AdInterPanel>& s);
    void PostInit() override { Instance = this; }

    /// False, with nothing shown or counted, for an app that has neither picture.
    bool SetUp(const GameData& game);
    void OpenURL();

    /// A PNG or JPEG file of the data folder; empty when it is missing or unreadable.
    static Texture LoadPNG(const std::string& fileName);
};

}  // namespace bw
