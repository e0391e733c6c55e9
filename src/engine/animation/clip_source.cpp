/*
 * Reads clips from content nodes, and later turns their tracks into curves. ClipSource::Read runs
 * a ClipReader, which takes the written length first, then the clips under "use", then the clip's
 * own entries and last the speed, so that each step builds on the length settled before it. Tracks
 * only point at their nodes and gather a span and a stretch; ReadKeys applies these when a
 * TrackSource is asked for a curve.
 */
#include "engine/animation/clip_source.h"

#include <algorithm>

#include "engine/core/parse.h"

namespace bw {
namespace {

constexpr float kDefaultLength = 1;
constexpr int kMaxUseDepth = 16;
constexpr std::string_view kCommonSettings[] = {"length", "speed", "ease", "use", "events"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Takes the first word off the text.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text = Trimmed(text.substr(word.size()));
    return word;
}

Ease ReadEase(const Node& where, std::string_view name) {
    const std::optional<Ease> ease = ParseEase(name);
    if (!ease) where.Fail("unknown easing '" + std::string(name) + "'");
    return *ease;
}

/// The time in front of a key or an event.
float TimeOf(const Node& entry) {
    std::string_view text = entry.key;
    const std::optional<float> time = ParseFloat(TakeWord(text));
    if (!time || *time < 0) entry.Fail("'" + entry.key + "' is not a time in seconds");
    return *time;
}

// A list or a single value has no written times and gives 0, so it never makes a clip longer.
float LastTime(const Node& keys) {
    float last = 0;
    if (keys.IsMap()) {
        for (const Node& key : keys.items) last = std::max(last, TimeOf(key));
    }
    return last;
}

float ReadPositive(const Node& node) {
    if (node.AsFloat() <= 0) node.Fail("'" + node.key + "' must be more than 0");
    return node.AsFloat();
}

TrackSource ReadTrackName(const Node& entry, Ease ease) {
    TrackSource track{.keys = &entry, .ease = ease};
    std::string_view rest = entry.key;
    // The last dot splits the name, so a target may hold dots itself: "arm.left.angle absolute
    // out" gives the target "arm.left" and the property "angle", absolute, with Ease::Out.
    if (const size_t dot = rest.rfind('.'); dot != std::string_view::npos) {
        track.target = rest.substr(0, dot);
        rest.remove_prefix(dot + 1);
    }
    track.property = TakeWord(rest);
    while (!rest.empty()) {
        const std::string_view word = TakeWord(rest);
        if (word == "absolute") {
            track.absolute = true;
        } else {
            track.ease = ReadEase(entry, word);
        }
    }
    return track;
}

// The nodes stay as written, so a track's times change only through its two factors, which
// multiply up over nested uses.
void Stretch(ClipSource& clip, float factor) {
    clip.length *= factor;
    for (ClipSource::Event& event : clip.events) event.time *= factor;
    for (TrackSource& track : clip.tracks) {
        track.span *= factor;
        track.stretch *= factor;
    }
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

struct ClipReader {
    const ClipSource::Lookup& lookup;
    std::span<const std::string_view> settings;
    int depth = 0;

    ClipSource Read(const Node& node) {
        ClipSource clip;
        if (node.IsScalar()) {
            Use(clip, node);
            return clip;
        }
        if (node.AsMap().empty()) return {.length = kDefaultLength};

        if (const Node* length = node.Find("length")) clip.length = ReadPositive(*length);
        if (const Node* use = node.Find("use")) {
            if (use->IsScalar()) Use(clip, *use);
            for (const Node& name : use->items) Use(clip, name);
        }
        ReadOwn(clip, node);
        // Speed comes last so that it covers used and own tracks alike: a length of 1 at speed 2
        // becomes 0.5.
        if (const Node* speed = node.Find("speed")) Stretch(clip, 1 / ReadPositive(*speed));
        return clip;
    }

    void Use(ClipSource& clip, const Node& name) {
        // A circle of uses is caught by depth alone, so an honest chain of more than 16 fails with
        // the same message. The count goes down again below, so clips used side by side do not add
        // up.
        if (++depth > kMaxUseDepth) name.Fail("the clip '" + name.AsText() + "' uses itself");
        ClipSource base = Read(lookup(name));
        --depth;
        if (clip.length > 0) {
            // Read never gives a length of 0, so this can divide by it. With no length written,
            // the first used clip sets it and the next are fitted: 2 s after a clip of 1 s is
            // halved.
            Stretch(base, clip.length / base.length);
        } else {
            clip.length = base.length;
        }
        Append(clip.tracks, base.tracks);
        Append(clip.events, base.events);
        Append(clip.settings, base.settings);
    }

    void ReadOwn(ClipSource& clip, const Node& node) const {
        const Node* easeName = node.Find("ease");
        const Ease ease = easeName ? ReadEase(*easeName, easeName->AsText()) : Ease::Smooth;
        const size_t firstOwn = clip.tracks.size();
        // Without a written length, the clip grows to its last key or event; used tracks keep the
        // times that they were fitted to.
        const auto makeRoom = [&](const Node& keys) {
            if (LastTime(keys) <= clip.length) return;
            if (node.Find("length")) keys.Fail("'" + keys.key + "' goes on beyond the clip's length");
            clip.length = LastTime(keys);
        };
        for (const Node& entry : node.items) {
            if (entry.IsNull()) continue;
            if (entry.key == "events") {
                for (const Node& event : entry.AsMap()) clip.events.push_back({TimeOf(event), &event});
                makeRoom(entry);
            } else if (Contains(settings, entry.key)) {
                clip.settings.push_back(&entry);
            } else if (!Contains(kCommonSettings, entry.key)) {
                clip.tracks.push_back(ReadTrackName(entry, ease));
                makeRoom(entry);
            }
        }
        if (clip.length == 0) clip.length = kDefaultLength;
        // Spans wait until here because any entry above may still have lengthened the clip. Used
        // tracks, before firstOwn, keep theirs.
        for (size_t i = firstOwn; i < clip.tracks.size(); ++i) clip.tracks[i].span = clip.length;
    }
};

std::vector<Curve::Key> ReadKeys(const TrackSource& track, const std::function<float(const Node&)>& value,
                                 bool pairs) {
    const Node& node = *track.keys;
    // With pairs, [1, 2] is one value, but [[0, 0], [1, 2]] is two keys, since its first item is
    // not a scalar.
    const bool onePair = pairs && node.IsList() && node.items.size() == 2 && node.items[0].IsScalar();
    if (node.IsScalar() || onePair) return {{0, value(node)}};
    if (node.items.empty()) node.Fail("'" + node.key + "' has no keys");

    std::vector<Curve::Key> keys;
    // A list runs from 0 to the full span: five items over 2 s lie 0.5 s apart. The floor of 1
    // keeps a single item from dividing by 0.
    const float gap = track.span / static_cast<float>(std::max<size_t>(node.items.size() - 1, 1));
    for (const Node& item : node.items) {
        Curve::Key key{gap * static_cast<float>(keys.size()), value(item), track.ease};
        if (node.IsMap()) {
            std::string_view words = item.key;
            TakeWord(words);
            if (!words.empty()) key.ease = ReadEase(item, words);
            // Written times replace the even spacing. They must rise strictly, since Curve divides
            // by the time between neighbours.
            key.time = TimeOf(item) * track.stretch;
            if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys must be in order of time");
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

Curve TrackSource::Read(const std::function<float(const Node&)>& value, bool pairs) const {
    return {ReadKeys(*this, value, pairs), span};
}

Curve TrackSource::ReadNumbers() const {
    return Read(&Node::AsFloat);
}

Curve TrackSource::ReadSteps(const std::function<float(const Node&)>& value) const {
    // Every entry of a list gets an equal share of the time, the last one too.
    TrackSource shares = *this;
    // Four entries over 2 s shrink the span to 1.5 and so start at 0, 0.5, 1 and 1.5. The curve
    // itself still gets the full span.
    if (const auto count = static_cast<float>(keys->items.size()); count > 1)
        shares.span *= (count - 1) / count;
    std::vector<Curve::Key> steps = ReadKeys(shares, value, false);
    for (Curve::Key& key : steps) key.ease = Ease::Step;
    return {std::move(steps), span};
}

ClipSource ClipSource::Read(const Node& node, const Lookup& lookup,
                            std::span<const std::string_view> settings) {
    return ClipReader{lookup, settings}.Read(node);
}

const Node* ClipSource::Setting(std::string_view name) const {
    // Searching from the back lets the clip's own setting win over a used one, which was added
    // earlier.
    const auto found =
        std::find_if(settings.rbegin(), settings.rend(), [&](const Node* node) { return node->key == name; });
    return found == settings.rend() ? nullptr : *found;
}

}  // namespace bw
