/*
 * Turns a rig's YAML file, with the files it extends, into one RigData. RigReader lines the files
 * up from the most basic to the rig's own, and the later steps walk that list so that later values
 * replace earlier ones. Their order matters: bones come first because clips and skins refer to
 * them by index, and clips come before skins because each skin needs a picture for every name in
 * the clips' sprite tracks. The layers point to nodes in documents that Content keeps, so those
 * must not be dropped during the read.
 */
#include "engine/animation/rig_data.h"

#include <algorithm>

#include "engine/animation/clip_source.h"
#include "engine/content/content.h"

namespace bw {
namespace {

// In seconds; it holds only for a clip that has no `fade` in a rig whose files set none either.
constexpr float kDefaultFade = 0.12f;
// Limits the steps of `extends`, both from file to file and from skin to skin. A chain that goes
// on past it is taken for a cycle, which would otherwise never end.
constexpr size_t kMaxAncestry = 16;
constexpr std::string_view kClipSettings[] = {"fade"};

/// The parts of one thing, the most basic first: a rig's files, or the entries that make up a skin.
using Layers = std::vector<const Node*>;

// The first item of that name, or null. The pointer goes into the vector, so it holds only until
// the vector grows.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

std::string RigPath(Content& content, const Node& name) {
    std::string path = "rigs/" + name.AsText() + ".yaml";
    if (!content.Exists(path)) name.Fail("unknown rig '" + name.text + "'");
    return path;
}

/// The value under that key in each layer that has one.
Layers AllOf(const Layers& layers, std::string_view key) {
    Layers values;
    for (const Node* layer : layers) {
        // A null value counts as missing, so an empty key in a later file leaves the earlier value
        // in force.
        if (const Node* value = layer->Find(key); value && !value->IsNull()) values.push_back(value);
    }
    return values;
}

/// The entries of the maps under that key.
Layers EntriesOf(const Layers& layers, std::string_view key) {
    Layers entries;
    for (const Node* map : AllOf(layers, key)) {
        for (const Node& entry : map->AsMap()) entries.push_back(&entry);
    }
    return entries;
}

class RigReader {
public:
    RigReader(Content& content, RigData& rig) : decoder_{content}, rig_(rig) {}

    void Read() {
        ReadFiles();
        // The rig's own file is last, so its value wins. ReadClips needs `fade_` to be settled by
        // then.
        for (const Node* value : AllOf(files_, "fade")) fade_ = value->AsFloat();
        for (const Node* value : AllOf(files_, "pixelsPerUnit")) {
            rig_.pixelsPerUnit = value->AsFloat();
            if (rig_.pixelsPerUnit <= 0) value->Fail("'pixelsPerUnit' must be more than 0");
        }
        ReadBones();
        ReadClips();
        ReadSkins();
    }

private:
    // Starts from the rig's own file and puts each base in front of what is there: if hero extends
    // human and human extends base, the list ends as base, human, hero.
    void ReadFiles() {
        for (std::string path = rig_.path;;) {
            const Node& file = decoder_.content.Document(path);
            file.AllowOnly(
                {"extends", "folder", "pixelsPerUnit", "bones", "skins", "overlays", "fade", "clips"});
            files_.insert(files_.begin(), &file);
            const Node* base = file.Find("extends");
            if (!base) return;
            // With a limit of 16, a seventeenth file is still read, but fails if it extends
            // another.
            if (files_.size() > kMaxAncestry) base->Fail("the rig extends itself");
            path = RigPath(decoder_.content, *base);
        }
    }

    int BoneNamed(const Node& where, const std::string& name) const {
        const int bone = rig_.FindBone(name);
        if (bone < 0) where.Fail("unknown bone '" + name + "'");
        return bone;
    }

    // Parents are stored as indices, so they are set in the last pass, once all bones have been
    // added and moved.
    void ReadBones() {
        std::vector<RigData::Bone>& bones = rig_.bones;
        const Layers entries = EntriesOf(files_, "bones");
        for (const Node* entry : entries) {
            // A bone keeps the place where it first appears, so a base rig's bones come before
            // those that an extending rig adds.
            if (rig_.FindBone(entry->key) < 0) bones.push_back({entry->key});
        }
        for (const Node* entry : entries) {
            if (const Node* front = entry->Find("behind")) {
                // The bone is taken out before the other is looked up, so that the index fits the
                // shortened list. With body, arm, head and the head behind the body, the list
                // becomes body, arm and then head, body, arm. A bone put behind itself is no
                // longer there and fails as unknown.
                bones.erase(bones.begin() + rig_.FindBone(entry->key));
                bones.insert(bones.begin() + BoneNamed(*front, front->AsText()), {entry->key});
            }
        }
        for (const Node* entry : entries) {
            const Node* parent = entry->Find("parent");
            if (!parent) continue;
            const int bone = rig_.FindBone(entry->key);
            bones[bone].parent = BoneNamed(*parent, parent->AsText());
            // The parents set before this one form no loop, so a new loop must run through this
            // bone, and the walk ends at a root or back here.
            for (int above = bones[bone].parent; above >= 0; above = bones[above].parent) {
                if (above == bone) parent->Fail("the bone '" + entry->key + "' hangs from itself");
            }
        }
        ListChildren(-1);
    }

    // Goes depth first: a bone is followed by everything below it before its next sibling. This
    // ends because ReadBones has refused loops.
    void ListChildren(int parent) {
        for (int bone = 0; bone < static_cast<int>(rig_.bones.size()); ++bone) {
            if (rig_.bones[bone].parent != parent) continue;
            rig_.parentsFirst.push_back(bone);
            ListChildren(bone);
        }
    }

    /// The latest clip of that name, but for the one in which the name is written: a clip can build on the
    /// one that it replaces.
    static const Node& UsedClip(const Layers& clips, const Node& name) {
        // Compares addresses and not text, since several clips may use the same name and only the
        // one that holds this very node matters. `use` can be a single name or a list.
        const auto holdsName = [&](const Node& clip) {
            const Node* use = clip.Find("use");
            const auto isName = [&](const Node& item) { return &item == &name; };
            return use && (use == &name || std::any_of(use->items.begin(), use->items.end(), isName));
        };
        const Node* used = nullptr;
        for (const Node* clip : clips) {
            if (clip->key != name.AsText()) continue;
            // Stops here instead of skipping, so a `walk` that uses `walk` gets the one before it
            // and never a later one.
            if (holdsName(*clip)) break;
            used = clip;
        }
        if (!used) name.Fail("unknown clip '" + name.text + "'");
        return *used;
    }

    // Builds each name once, from its last entry. The replaced entries stay in `entries`, where
    // UsedClip can still find them.
    void ReadClips() {
        const Layers entries = EntriesOf(files_, "clips");
        const auto lookup = [&](const Node& name) -> const Node& { return UsedClip(entries, name); };
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const auto replaces = [&](const Node* later) { return later->key == (*entry)->key; };
            if (std::any_of(entry + 1, entries.end(), replaces)) continue;
            rig_.clips.push_back(ReadClip((*entry)->key, ClipSource::Read(**entry, lookup, kClipSettings)));
        }
        // The last list replaces the earlier ones as a whole. It is read after the loop because
        // `overlays` points into `clips`, which must not grow any more.
        const Layers overlays = AllOf(files_, "overlays");
        if (overlays.empty()) return;
        for (const Node& name : overlays.back()->AsList()) {
            rig_.overlays.push_back(rig_.FindClip(name.AsText()));
            if (!rig_.overlays.back()) name.Fail("unknown clip '" + name.text + "'");
        }
    }

    RigClip ReadClip(const std::string& name, const ClipSource& source) {
        const Node* fade = source.Setting("fade");
        RigClip clip{name, source.length, fade ? fade->AsFloat() : fade_};
        for (const TrackSource& track : source.tracks) {
            // Without a target, the property itself is looked up as a bone, so the track fails
            // here unless the rig has a bone of that name.
            const int bone = BoneNamed(*track.keys, track.target.empty() ? track.property : track.target);
            for (ChannelCurve& curve : ReadTrack(track))
                clip.tracks.push_back({bone, curve.channel, std::move(curve.curve)});
        }
        for (const ClipSource::Event& event : source.events)
            clip.cues.push_back({event.time, event.action->AsText()});
        return clip;
    }

    ChannelCurves ReadTrack(const TrackSource& track) {
        if (track.absolute) track.keys->Fail("a rig's tracks cannot be absolute");
        if (track.property == "color") return ReadColorTrack(track, decoder_);
        if (track.property == "alpha") return {{Channel::Alpha, track.ReadNumbers()}};
        if (track.property == "order") return {{Channel::Number, track.ReadSteps(&Node::AsFloat)}};
        if (track.property == "sprite")
            return {
                {Channel::Picture, track.ReadSteps([this](const Node& key) { return PictureNumber(key); })}};
        ChannelCurves curves = ReadPoseTrack(track);
        if (curves.empty()) track.keys->Fail("a bone has no property '" + track.property + "'");
        return curves;
    }

    // Curves hold floats, so a sprite track stores an index into `swappedIn_`: the names a, b, a
    // give 0, 1, 0. ReadSkin fills `pictures` in the same order, which makes the index fit every
    // skin.
    float PictureNumber(const Node& name) {
        size_t index = 0;
        while (index < swappedIn_.size() && swappedIn_[index]->text != name.AsText()) ++index;
        if (index == swappedIn_.size()) swappedIn_.push_back(&name);
        return static_cast<float>(index);
    }

    void ReadSkins() {
        // The rig's own skins come before those that it inherits, so that it chooses its default.
        for (const Node* entry : EntriesOf({files_.rbegin(), files_.rend()}, "skins")) {
            // The first entry of a name is enough, as SkinLayers gathers its parts from all the
            // files.
            if (!rig_.FindSkin(entry->key))
                rig_.skins.push_back(ReadSkin(entry->key, SkinLayers(*entry, entry->key)));
        }
        if (rig_.skins.empty()) rig_.skins.push_back(ReadSkin("default", {}));
    }

    // Gathers the entries of that name and puts the layers of the skin it extends in front, by
    // calling itself; `depth` counts those steps.
    Layers SkinLayers(const Node& where, const std::string& name, size_t depth = 0) const {
        Layers layers = AllOf(AllOf(files_, "skins"), name);
        // At depth 0 the name comes from an entry that exists but may be null, and so may have no
        // layers. Only a name written in `extends` can be unknown.
        if (layers.empty() && depth > 0) where.Fail("unknown skin '" + name + "'");
        if (depth > kMaxAncestry) where.Fail("the skin '" + name + "' extends itself");
        for (const Node* layer : layers) layer->AllowOnly({"extends", "folder", "bones"});
        if (const Layers bases = AllOf(layers, "extends"); !bases.empty()) {
            const Layers base = SkinLayers(*bases.back(), bases.back()->AsText(), depth + 1);
            layers.insert(layers.begin(), base.begin(), base.end());
        }
        return layers;
    }

    RigSkin ReadSkin(const std::string& name, const Layers& skinLayers) const {
        // The files come before the skin's own entries, so a skin overrides the `bones` and
        // `folder` of the whole rig.
        Layers layers = files_;
        layers.insert(layers.end(), skinLayers.begin(), skinLayers.end());
        const Layers folders = AllOf(layers, "folder");

        RigSkin skin{name, std::vector<BoneSetup>(rig_.bones.size())};
        Layers pictureNames(rig_.bones.size());
        for (const Node* entry : EntriesOf(layers, "bones")) {
            const int bone = BoneNamed(*entry, entry->key);
            if (entry->IsMap()) ReadBoneSetup(*entry, skin.bones[bone]);
            if (const Node* picture = entry->IsScalar() ? entry : entry->Find("sprite"))
                pictureNames[bone] = picture;
        }
        // This waits until all layers have been read, so only the last name given for a bone is
        // looked up.
        for (size_t bone = 0; bone < pictureNames.size(); ++bone) {
            if (pictureNames[bone]) skin.bones[bone].sprite = FindPicture(*pictureNames[bone], folders);
        }
        for (const Node* picture : swappedIn_) skin.pictures.push_back(FindPicture(*picture, folders));
        return skin;
    }

    // Changes only the fields whose keys are present, so values from earlier layers survive.
    // `parent` and `behind` are used by ReadBones, and `sprite` by ReadSkin.
    void ReadBoneSetup(const Node& node, BoneSetup& bone) const {
        node.AllowOnly({"parent", "behind", "at", "angle", "scale", "color", "order", "active", "sprite",
                        "pivot", "width"});
        const auto read = [&](std::string_view key, auto& value) {
            if (const Node* entry = node.Find(key)) Decode(*entry, decoder_, value);
        };
        read("at", bone.at);
        read("angle", bone.angle);
        read("scale", bone.scale);
        read("color", bone.color);
        read("order", bone.order);
        read("active", bone.active);
        read("pivot", bone.pivot);
        read("width", bone.width);
    }

    // Tries the folders from the last layer to the first. With hero and hero/winter, `hat` is
    // looked for in hero/winter and then in hero; if neither has it, the name is decoded as it
    // stands.
    Sprite FindPicture(const Node& name, const Layers& folders) const {
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            const std::string inFolder = (*folder)->AsText() + "/" + name.AsText();
            if (decoder_.content.Exists("art/" + inFolder + ".svg"))
                return Sprite::Load(decoder_.content, inFolder);
        }
        Sprite sprite;
        Decode(name, decoder_, sprite);
        return sprite;
    }

    Decoder decoder_;
    RigData& rig_;
    Layers files_;
    Layers swappedIn_;  ///< The names in picture tracks, each once.
    float fade_ = kDefaultFade;
};

}  // namespace

// The members already have their defaults when the body runs, so the reader can fill this object
// in place.
RigData::RigData(Content& content, const std::string& path) : path(path) {
    RigReader(content, *this).Read();
}

int RigData::FindBone(std::string_view bone) const {
    const Bone* found = FindNamed(bones, bone);
    return found ? static_cast<int>(found - bones.data()) : -1;
}

const RigSkin* RigData::FindSkin(std::string_view skin) const {
    return FindNamed(skins, skin);
}

const RigClip* RigData::FindClip(std::string_view clip) const {
    return FindNamed(clips, clip);
}

void Decode(const Node& node, const Decoder& decoder, const RigData*& value) {
    value = &decoder.content.Asset<RigData>(RigPath(decoder.content, node));
}

}  // namespace bw
