/*
 * Plays clips on a few tracks and poses a rig's bones from them. SetAnimation and AddAnimation
 * fill a track's playing and queued lists; Animate moves the playheads through Advance, which
 * drops covered clips, starts queued ones and raises events. Draw, BoneToLocal and LocalBounds
 * each have PlaceBones build the pose afresh from that state, so they agree until it changes.
 * Entries point at clips inside the rig's data, which must therefore outlive them.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/rig_pose.h"
#include "engine/core/random.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

/// Overlays begin anywhere within this many seconds, so that a crowd does not blink as one.
constexpr float kOverlaySpread = 10;

}  // namespace

BW_COMPONENT(Rig);

void Rig::Describe(Schema<Rig>& s) {
    s.Inherit<Drawable>();
    s.Required("rig", &Rig::rig);
    s.Optional("skin", &Rig::skin);
    s.Optional("clip", &Rig::clip);
    s.Optional("loop", &Rig::loop);
    s.Optional("timeScale", &Rig::timeScale).Min(0);
    s.Optional("flipX", &Rig::flipX);
    s.Optional("realTime", &Rig::realTime);
    s.Optional("onEvent", &Rig::onEvent);
    s.Optional("onComplete", &Rig::onComplete);
    s.Method("Play", &Rig::Play);
    s.Method("Loop", &Rig::Loop);
    s.Method("SetSkin", &Rig::SetSkin);
}

// Both calls are made only for the Fault that an unknown name throws, so that a bad name shows at
// load.
void Rig::OnLoad() {
    SkinNamed(skin);
    CheckClips({clip});
}

void Rig::OnCreate() {
    overlayTime_ = CosmeticRandom().Range(0.f, kOverlaySpread);
    // Code may have started a clip on track 0 already, and that one is kept.
    if (!clip.empty() && tracks_[0].playing.empty()) SetAnimation(0, clip, loop);
}

void Rig::SetAnimation(int track, std::string_view name, bool looped) {
    Guarded(this, [&] {
        // The lookup comes first, so an unknown name throws before the queue or the playing clip
        // is touched.
        const RigClip& next = ClipNamed(name);
        tracks_.at(track).queued.clear();
        Begin(tracks_[track], {&next, Playhead(next.length, looped)});
    });
}

void Rig::AddAnimation(int track, std::string_view name, bool looped) {
    // An idle track never reaches the end that starts queued clips, so here the clip begins at
    // once.
    if (!IsPlaying(track)) return SetAnimation(track, name, looped);
    Guarded(this, [&] {
        const RigClip& next = ClipNamed(name);
        tracks_[track].queued.push_back({&next, Playhead(next.length, looped)});
    });
}

void Rig::ClearTrack(int track) {
    tracks_.at(track) = {};
}

void Rig::SetSkin(const std::string& name) {
    // Storing the found skin's name turns an empty name into that of the first skin; an unknown
    // name leaves the old skin on.
    Guarded(this, [&] { skin = SkinNamed(name).name; });
}

std::string_view Rig::CurrentClip(int track) const {
    const std::vector<Entry>& playing = tracks_.at(track).playing;
    return playing.empty() ? std::string_view() : playing.back().clip->name;
}

bool Rig::IsPlaying(int track) const {
    const std::vector<Entry>& playing = tracks_.at(track).playing;
    return !playing.empty() && !playing.back().playhead.IsFinished();
}

bool Rig::HasClip(std::string_view name) const {
    return Data().FindClip(name) != nullptr;
}

bool Rig::HasSkin(std::string_view name) const {
    return Data().FindSkin(name) != nullptr;
}

float Rig::ClipLength(std::string_view name) const {
    return ClipNamed(name).length;
}

void Rig::CheckClips(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        if (!name.empty()) ClipNamed(name);
    }
}

const RigData& Rig::Data() const {
    if (!rig) throw Fault("the Rig has no rig file");
    return *rig;
}

const RigClip& Rig::ClipNamed(std::string_view name) const {
    const RigClip* found = Data().FindClip(name);
    if (!found) throw Fault(rig->path + " has no clip '" + std::string(name) + "'");
    return *found;
}

const RigSkin& Rig::SkinNamed(std::string_view name) const {
    const RigSkin* found = name.empty() ? &Data().skins.front() : Data().FindSkin(name);
    if (!found) throw Fault(rig->path + " has no skin '" + std::string(name) + "'");
    return *found;
}

// PlaceBones divides by the fade of every entry but the first. That works because a clip without a
// fade clears the list here and so lands in front.
void Rig::Begin(Track& track, Entry entry) {
    // What nobody has seen needs no fading out.
    if (!IsLive() || entry.clip->fade <= 0) track.playing.clear();
    // An age of 0 means that no tick has moved it yet, so the new clip replaces it instead of
    // fading from it.
    if (!track.playing.empty() && track.playing.back().age == 0) track.playing.pop_back();
    track.playing.push_back(entry);
}

void Rig::Animate(float seconds) {
    seconds *= timeScale;
    overlayTime_ += seconds;
    for (Track& track : tracks_) {
        if (!track.playing.empty()) Advance(track, seconds);
    }
}

void Rig::Advance(Track& track, float seconds) {
    Playhead::Step step;
    size_t firstVisible = 0;
    // After this loop, step belongs to the last entry, so clips that are fading out raise no
    // events.
    for (size_t i = 0; i < track.playing.size(); ++i) {
        Entry& entry = track.playing[i];
        entry.age += seconds;
        step = entry.playhead.Advance(seconds);
        // A clip that has fully faded in hides those before it: with fades of 0.2 and ages of 0.5,
        // 0.3 and 0.1, only the first is dropped. The last entry always stays, which back() below
        // relies on.
        if (entry.age >= entry.clip->fade) firstVisible = i;
    }
    track.playing.erase(track.playing.begin(), track.playing.begin() + static_cast<int>(firstVisible));

    // Refers to the clip and not to its entry, since Begin may clear or reallocate the playing
    // list.
    const RigClip& played = *track.playing.back().clip;
    // A looping clip ends with each round, so it too gives way to the queue.
    if (step.ended && !track.queued.empty()) {
        Begin(track, track.queued.front());
        track.queued.erase(track.queued.begin());
    }
    // Listeners come last, since they may well choose the next clip.
    for (const RigClip::Cue& cue : played.cues) {
        if (step.Passes(cue.time)) onEvent(cue.name);
    }
    if (step.ended) onComplete(played.name);
}

std::vector<PlacedBone> Rig::PlaceBones() const {
    RigPose pose(Data());
    for (const RigClip* overlay : rig->overlays)
        pose.Apply(*overlay, static_cast<float>(std::fmod(overlayTime_, overlay->length)));
    for (const Track& track : tracks_) {
        if (track.playing.empty()) continue;
        // Each clip that fades in is posed over what lies beneath the track, not over the clip
        // before it, so bones that it has no keys for return to the lower pose. With a fade of
        // 0.2, an age of 0.05 blends a quarter of the way.
        const RigPose beneath = pose;
        pose.Apply(*track.playing[0].clip, track.playing[0].playhead.Time());
        for (size_t i = 1; i < track.playing.size(); ++i) {
            const Entry& entry = track.playing[i];
            RigPose next = beneath;
            next.Apply(*entry.clip, entry.playhead.Time());
            pose.BlendTowards(next, entry.age / entry.clip->fade);
        }
    }
    // The bones must stay in the rig's order, since BoneToLocal and DrawEveryPicture index them by
    // it; Draw sorts its own copy.
    std::vector<PlacedBone> bones = pose.Place(SkinNamed(skin));
    if (flipX) {
        // Applied from the left, the mirror acts in the rig's space, so it moves bones to the
        // other side as well as flipping their pictures.
        for (PlacedBone& bone : bones) bone.toRig = Affine{.x = {-1, 0}} * bone.toRig;
    }
    return bones;
}

Affine Rig::BoneToLocal(std::string_view bone) const {
    const int index = Data().FindBone(bone);
    if (index < 0) throw Fault(rig->path + " has no bone '" + std::string(bone) + "'");
    return PlaceBones()[index].toRig;
}

void Rig::Draw(Painter& painter) const {
    if (painter.LooksAhead()) return DrawEveryPicture(painter);
    std::vector<PlacedBone> bones = PlaceBones();
    std::erase_if(bones, [](const PlacedBone& bone) { return !bone.IsVisible(); });
    // Stable, so that bones of equal order keep the rig's order.
    std::stable_sort(bones.begin(), bones.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    const Affine toWorld = painter.Transform();
    for (const PlacedBone& bone : bones) {
        painter.SetTransform(toWorld * bone.toRig);
        painter.DrawSprite(bone.sprite, bone.rect, bone.color * color);
    }
}

// Each bone as posed now, with the picture that it has and every picture that a clip can put on it, whether
// the bone shows yet or not: the clip that a character starts as it is set up, such as a captive's sad face
// and her rope, is then made ahead with the level.
void Rig::DrawEveryPicture(Painter& painter) const {
    const RigSkin& worn = SkinNamed(skin);
    const std::vector<PlacedBone> bones = PlaceBones();
    std::vector<std::vector<Sprite>> pictures(bones.size());
    for (size_t bone = 0; bone < bones.size(); ++bone)
        pictures[bone] = {bones[bone].sprite, worn.bones[bone].sprite};
    for (const RigClip& played : Data().clips) {
        for (const RigClip::Track& track : played.tracks) {
            if (track.channel != Channel::Picture) continue;
            // Reads the keys themselves, as At would give only the picture of one moment. Indices
            // beyond the worn skin's pictures are passed over.
            for (const Curve::Key& key : track.curve.Keys()) {
                const auto index = static_cast<size_t>(key.value);
                if (index < worn.pictures.size()) pictures[track.bone].push_back(worn.pictures[index]);
            }
        }
    }
    const Affine toWorld = painter.Transform();
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const std::vector<Sprite>& shown = pictures[bone];
        painter.SetTransform(toWorld * bones[bone].toRig);
        for (auto picture = shown.begin(); picture != shown.end(); ++picture) {
            // Skips empty sprites and repeats: the search covers only what came before, so A, A, B
            // draws A and B once each.
            if (*picture && std::find(shown.begin(), picture, *picture) == picture)
                painter.DrawSprite(*picture, PictureRect(*picture, worn.bones[bone], Data().pixelsPerUnit));
        }
    }
}

Rect Rig::LocalBounds() const {
    Rect bounds;
    for (const PlacedBone& bone : PlaceBones()) {
        // Hidden bones take up no room, so the bounds change with the pose and the skin.
        if (!bone.IsVisible()) continue;
        const Rect covered = BoundsOf(bone.rect, bone.toRig);
        bounds = {Min(bounds.min, covered.min), Max(bounds.max, covered.max)};
    }
    return bounds;
}

}  // namespace bw
