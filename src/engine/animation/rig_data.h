#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/render/sprite.h"

namespace bw {

/// A bone at rest, as one skin has it.
struct BoneSetup {
    Vec2 at;
    float angle = 0;
    Vec2 scale{1, 1};
    Color color;
    float order = 0;
    bool active = true;
    Sprite sprite;
    std::optional<Vec2> pivot;  ///< In the picture's pixels from its top left; none: the picture's own.
    std::optional<float> width;
};

struct RigSkin {
    std::string name;
    std::vector<BoneSetup> bones;
    std::vector<Sprite> pictures;  ///< What the picture tracks' numbers stand for in this skin.
};

struct RigClip {
    struct Track {
        int bone = 0;
        Channel channel = Channel::X;  ///< `Number` is the drawing order.
        Curve curve;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    float fade = 0;  ///< Seconds over which it takes over from the clip before.
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// A file under "rigs/" (docs/animation.md), shared by all the Rigs that show it.
struct RigData {
    struct Bone {
        std::string name;
        int parent = -1;
    };

    /// Throws a ContentError for any mistake in the file.
    RigData(Content& content, const std::string& path);

    /// -1 or null when there is none of that name.
    int FindBone(std::string_view bone) const;
    const RigSkin* FindSkin(std::string_view skin) const;
    const RigClip* FindClip(std::string_view clip) const;

    std::string path;
    float pixelsPerUnit = kPixelsPerUnit;
    std::vector<Bone> bones;        ///< Back to front.
    std::vector<int> parentsFirst;  ///< Every bone, after its parent.
    std::vector<RigSkin> skins;     ///< At least one; the first is the default.
    std::vector<RigClip> clips;
    std::vector<const RigClip*> overlays;
};

/// A field that names a rig: `hero` for "rigs/hero.yaml".
void Decode(const Node& node, const Decoder& decoder, const RigData*& value);

}  // namespace bw
