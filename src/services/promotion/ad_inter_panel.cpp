/*
 * SetUp picks the picture for a promoted app, preferring the downloaded file to the built-in
 * sprite, then counts the showing and opens the panel. OpenURL later counts the click for that
 * same app and sends the player to its store page. CrossPromoteController reads both counts to
 * decide which app to offer next.
 */
#include "services/promotion/ad_inter_panel.h"

#include "engine/device/prefs.h"
#include "engine/render/picture_file.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "services/master_control.h"
#include "services/promotion/cross_promote_controller.h"
#include "services/support/data_files.h"

namespace bw {

BW_COMPONENT(DownloadedImage);
BW_COMPONENT(AdInterPanel);

void DownloadedImage::Draw(Painter& painter) const {
    if (!texture) return;
    const Rect room = RectOf(Owner());
    const Vec2 pixels(texture.Shared()->picture.width, texture.Shared()->picture.height);
    const Vec2 scale = room.Size() / pixels;
    // The smaller scale keeps the proportions: a 200 by 100 picture in a 100 by 100 room has
    // scales 0.5 and 1, and is drawn 100 by 50 in the centre.
    painter.DrawTexture(texture, Rect::Around(room.Centre(), pixels * std::min(scale.x, scale.y)), color);
}

void AdInterPanel::Describe(Schema<AdInterPanel>& s) {
    s.Inherit<Panel>();
    s.Required("download", &AdInterPanel::download);
    s.Required("image", &AdInterPanel::image);
    s.Method("OpenURL", &AdInterPanel::OpenURL);
}

Texture AdInterPanel::LoadPNG(const std::string& fileName) {
    // A file that cannot be read is decoded as empty data, so both failures end in an empty
    // texture.
    std::optional<Picture> picture = DecodePicture(ReadDataFile(fileName, kMaxPictureBytes).value_or(""));
    return picture ? Texture(std::move(*picture)) : Texture();
}

bool AdInterPanel::SetUp(const GameData& game) {
    const Texture downloaded = LoadPNG(game.PictureFile());
    const List<Sprite>& builtIn = CrossPromoteController::Instance->defaultAdAssets;
    // Decided before anything is changed, so a refusal leaves the panel and the counts as they
    // were.
    if (!downloaded && !builtIn.HasIndex(game.id)) return false;
    // Assigned even when empty, which clears the previous app's picture; Draw then paints nothing
    // and the built-in image takes over.
    download->texture = downloaded;
    image->Owner().SetActive(!downloaded);
    if (!downloaded) image->sprite = builtIn[game.id];

    // Kept for OpenURL, which runs when the player taps.
    current = game;
    Prefs::Increment(game.ShowCountKey());
    Show();
    LogError("SHOW {} {} {}", game.package, Prefs::GetInt(game.ShowCountKey()),
             Prefs::GetInt(game.ClickCountKey()));
    return true;
}

void AdInterPanel::OpenURL() {
    Prefs::Increment(current.ClickCountKey());
    MasterControl::Instance->OpenStorePageOf(current.package);
    MasterControl::Instance->LogEvent("OFFLINE_AD_CLICK");
}

}  // namespace bw
