#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/playhead.h"
#include "engine/render/drawable.h"
#include "engine/scene/event.h"

namespace bw {

struct PlacedBone;
struct RigClip;
struct RigData;
struct RigSkin;

/// A cut-out character from a file under "rigs/" (docs/animation.md). Each track plays one clip, with others
/// queued behind it; a higher track overrides what it has keys for. A tick only moves the playheads: the
/// bones are posed when the rig is drawn or asked. Hiding it pauses it.
///
/// Asking for a clip or a skin that it does not have counts as an engine fault, but throws nothing.
class Rig : public Drawable, public Animated {
public:
    static constexpr int kTrackCount = 4;

    const RigData* rig = nullptr;
    std::string skin;  ///< Empty: the rig's first. Change it with `SetSkin`.
    std::string clip;  ///< What track 0 plays until code says otherwise.
    bool loop = true;
    float timeScale = 1;
    bool flipX = false;
    bool realTime = false;
    Event<std::string> onEvent;     ///< A clip has passed one of its events; with the event's name.
    Event<std::string> onComplete;  ///< A clip has ended, or gone round; with the clip's name.

    static void Describe(Schema<Rig>& s);

    /// Blends into the clip from its beginning, even if it is playing already, and empties the track's queue.
    /// A clip that does not loop holds its last frame.
    void SetAnimation(int track, std::string_view name, bool looped);
    /// Plays it when the clips before it have ended, a looping one its current round.
    void AddAnimation(int track, std::string_view name, bool looped);
    void ClearTrack(int track);
    /// On track 0, once or looping.
    void Play(const std::string& name) { SetAnimation(0, name, false); }
    void Loop(const std::string& name) { SetAnimation(0, name, true); }
    void SetSkin(const std::string& name);

    /// Empty when the track has none.
    std::string_view CurrentClip(int track = 0) const;
    /// False when the track is empty or holds a last frame.
    bool IsPlaying(int track = 0) const;
    bool HasClip(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    /// In seconds at time scale 1; a Fault for an unknown clip.
    float ClipLength(std::string_view name) const;
    /// For the `OnLoad` of a component that holds clip names: throws a Fault for one that the rig lacks.
    /// Empty names pass.
    void CheckClips(std::initializer_list<std::string_view> names) const;

    /// From a bone's space to this object's, as posed now; a Fault for an unknown bone.
    Affine BoneToLocal(std::string_view bone) const;
    /// In the world.
    Vec2 BonePosition(std::string_view bone) const {
        return Owner().ToWorld().Point(BoneToLocal(bone).origin);
    }

    void Animate(float seconds) override;
    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

    void OnLoad() override;
    void OnCreate() override;
    void OnEnable() override { AnimationSystem::Add(*this); }
    void OnDisable() override { AnimationSystem::Remove(*this); }

private:
    struct Entry {
        const RigClip* clip = nullptr;
        Playhead playhead;
        float age = 0;
    };
    struct Track {
        std::vector<Entry> playing;  ///< The last is the current one; the others are fading out.
        std::vector<Entry> queued;
    };

    bool UsesRealTime() const override { return realTime; }
    const RigData& Data() const;
    const RigClip& ClipNamed(std::string_view name) const;
    const RigSkin& SkinNamed(std::string_view name) const;
    void Begin(Track& track, Entry entry);
    void Advance(Track& track, float seconds);
    std::vector<PlacedBone> PlaceBones() const;
    void DrawEveryPicture(Painter& painter) const;

    std::array<Track, kTrackCount> tracks_;
    double overlayTime_ = 0;
};

}  // namespace bw
