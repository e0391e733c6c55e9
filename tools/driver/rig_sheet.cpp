/*
 * Draws a rig in many poses and joins the pictures into one contact sheet. RigCommand decides
 * which skins, clips and moments to show, and Studio holds the small scene in which they are
 * captured. One rig object is posed again for each picture, so Take sets the skin, the track and
 * the caption anew every time.
 */
#include <algorithm>

#include "driver/commands.h"
#include "driver/darkroom.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

constexpr Color kBackdrop = Color::Hex(0xbcd3e0);
constexpr Color kInk = Color::Hex(0x3b2a55);
/// The view's side, in sides of the rig at rest: room to jump and to fall.
constexpr float kRoom = 1.55f;

/// One rig on a ground line, framed by a square camera.
class Studio {
public:
    Studio(Content& content, const RigData& data, int cell)
        : cell_{cell, cell}, engine_(content, devices_.View(), 1) {
        devices_.display.size = cell_;
        rig_ = CreateObject("Rig")->AddComponent<Rig>();
        rig_->rig = &data;
        const Rect rest = rig_->LocalBounds();
        // Measured before any clip plays, so the framing is the same in all pictures. A rig 2 wide
        // and 4 tall gives a side of 4 * 1.55 = 6.2, with the view's centre raised by 0.62; the
        // floor of 0.1 keeps the side above zero for a rig without extent.
        const float side = std::max({rest.Size().x, rest.Size().y, 0.1f}) * kRoom;
        const Rect view = Rect::Around(rest.Centre() + Vec2(0, side * 0.1f), {side, side});

        const Ref<Camera> camera = CreateObject("Camera")->AddComponent<Camera>();
        camera->SetPosition(view.Centre());
        camera->orthographicSize = side / 2;
        camera->backgroundColor = kBackdrop;

        const Ref<ShapeRenderer> ground = CreateObject("Ground")->AddComponent<ShapeRenderer>();
        // Centred half a side below zero and as tall as the view, the ground has its top edge at y
        // = 0.
        ground->SetPosition({view.Centre().x, -side / 2});
        ground->size = view.Size();
        ground->color = kInk.WithAlpha(0.15f);
        ground->sortingOrder = -1;

        caption_ = CreateObject("Caption")->AddComponent<WorldText>();
        caption_->SetPosition(PointIn(view, {0.5f, 0.94f}));
        caption_->fontSize = side * 0.09f;
        caption_->color = kInk;
    }

    /// The clip that many of its lengths in; the rest pose for an empty name.
    Picture Take(const std::string& skin, const std::string& clip, float share, const std::string& caption) {
        if (!skin.empty() && !rig_->HasSkin(skin)) throw UsageError("there is no skin '" + skin + "'");
        if (!clip.empty() && !rig_->HasClip(clip)) throw UsageError("there is no clip '" + clip + "'");
        rig_->SetSkin(skin);
        // Drops the clip of the picture before; otherwise an empty name would not give the rest
        // pose.
        rig_->ClearTrack(0);
        if (!clip.empty()) {
            rig_->Play(clip);
            rig_->Animate(rig_->ClipLength(clip) * share);
        }
        caption_->text = caption;
        return Darkroom::Shared().Capture(cell_);
    }

private:
    // Members are built in this order and destroyed in reverse: engine_ takes a view of devices_,
    // so devices_ must come before it, and the two Refs go before the engine does.
    platform::PixelSize cell_;
    platform::SimulatedDevices devices_;
    Engine engine_;
    Ref<Rig> rig_;
    Ref<WorldText> caption_;
};

}  // namespace

int RigCommand(const ToolContext& context, const RigSheetOptions& options) {
    const RigData& data = context.content.Asset<RigData>("rigs/" + options.rig + ".yaml");
    Studio studio(context.content, data, options.cell);
    std::vector<std::string> clips = options.clips;
    std::vector<Picture> pictures;
    if (options.allSkins) {
        // With no clip named this leaves one empty name, so each skin is still shown once, at
        // rest.
        clips.resize(std::max<size_t>(clips.size(), 1));
        for (const std::string& clip : clips) {
            for (const RigSkin& skin : data.skins)
                pictures.push_back(studio.Take(skin.name, clip, 0.5f, skin.name));
        }
    } else {
        if (clips.empty()) {
            for (const RigClip& clip : data.clips) clips.push_back(clip.name);
        }
        for (const std::string& clip : clips) {
            for (int frame = 1; frame <= options.frames; ++frame) {
                // Counting from 1 makes the last picture the clip's end: four frames show 0.25,
                // 0.5, 0.75 and 1 of its length.
                const float share = static_cast<float>(frame) / static_cast<float>(options.frames);
                pictures.push_back(studio.Take(options.skin, clip, share, frame == 1 ? clip : ""));
            }
        }
    }
    if (pictures.empty()) throw UsageError("the rig has no clips; try --skins");
    SavePicture(ContactSheet(pictures, options.columns), options.output);
    return kExitFine;
}

}  // namespace bw
