/*
 * Builds an animator's states from its scene data and copies them along with their objects.
 * ReadState takes the clip and its settings from the node, then TrackBinder turns each named track
 * into curves on particular objects, components and fields, so that nothing is looked up by name
 * while playing. Events of the clip become cues. CopyValue redirects a copied state's references,
 * so that a copied animator moves the copied objects and not the originals.
 */
#include "engine/animation/animator_state.h"

#include <algorithm>

#include "engine/animation/clip_source.h"
#include "engine/content/content.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

// ReadState looks up these same names one by one, so the two must be kept in step.
constexpr std::string_view kStateSettings[] = {"loop", "next", "on", "keep", "from", "amount", "target"};

/// Turns the tracks of one state into curves on the values that they name.
class TrackBinder {
public:
    // Keeps references to all three, so a binder must not outlive the ReadState call that made it.
    TrackBinder(AnimatorState& state, const Decoder& decoder, Object& defaultTarget)
        : state_(state), decoder_(decoder), defaultTarget_(defaultTarget) {}

    // Tries the track as part of the object's pose first, unless a component was named, and then
    // as a property of a component. A track may yield several curves, and each is stored as a
    // track of its own.
    void Bind(const TrackSource& track) {
        AnimatedValue value = FindTarget(track);
        ChannelCurves curves;
        if (!value.component) curves = ReadPoseTrack(track);
        if (curves.empty()) {
            curves = ReadComponentTrack(track, value);
        } else if (track.property == "active" && decoder_.owner->IsWithin(*value.object)) {
            // Hiding the animator's own object makes it release what it holds, this flag included,
            // so such a track would undo itself.
            track.keys->Fail("an animator cannot hide itself with a track; use the event SetActive(false)");
        }
        // Set after the lookup, which may have filled in the component. A destroyed component
        // reads as null, just like one that was never there, and this flag lets Exists tell them
        // apart.
        value.onComponent = value.component != nullptr;
        for (ChannelCurve& curve : curves) {
            value.channel = curve.channel;
            // The later track wins, channel by channel: one that sets just X replaces the X of an
            // earlier track and leaves its Y. The channel must be set before this comparison.
            std::erase_if(state_.tracks, [&](const auto& earlier) { return earlier.target.IsSame(value); });
            state_.tracks.push_back({value, std::move(curve.curve), value.IsPose() && !track.absolute});
        }
    }

private:
    /// "", "Object" or "Object.Class".
    AnimatedValue FindTarget(const TrackSource& track) const {
        const std::string_view name = track.target;
        if (name.empty()) return {.object = defaultTarget_};
        const size_t dot = name.rfind('.');
        // The part after the last dot counts as a class only if such a component type exists.
        // "Lid.Animator" means the Animator on Lid, while "Lid.2" is looked up whole as an
        // object's name.
        const ComponentType* type = dot == name.npos ? nullptr : FindComponentType(name.substr(dot + 1));
        Object& object = decoder_.Resolve(*track.keys, type ? name.substr(0, dot) : name);
        if (!type) return {.object = object};
        for (const auto& component : object.Components()) {
            // Takes the first component of exactly this type; one of a derived type does not
            // match.
            if (&component->Type() == type) return {.object = object, .component = component.get()};
        }
        track.keys->Fail("'" + object.name + "' has no " + type->name);
    }

    /// Settles on the first component that has the property. `alpha` is a field of that name, or else that
    /// of the colour.
    ChannelCurves ReadComponentTrack(const TrackSource& track, AnimatedValue& value) {
        // Leaves the field null, which together with a component stands for its enabled flag.
        if (value.component && track.property == "enabled") return ReadFlagTrack(track);
        if (FindField(track.property, value)) return ReadField(track, *value.component, *value.field);
        if (track.property == "alpha" && FindField("color", value) &&
            value.field->In<Color>(*value.component))
            return {{Channel::Alpha, track.ReadNumbers()}};
        track.keys->Fail("'" + value.object->name + "' has no property '" + track.property + "'");
    }

    // Fills in the field and its component on success. If a component is already set, only that
    // one is searched; otherwise the object's components are tried in order.
    static bool FindField(std::string_view name, AnimatedValue& value) {
        for (const auto& component : value.object->Components()) {
            if (value.component && value.component != component.get()) continue;
            value.field = component->Type().members.FindField(name);
            if (!value.field) continue;
            value.component = component.get();
            return true;
        }
        return false;
    }

    // In gives null when the field is of another type, so these lines test the type in turn.
    ChannelCurves ReadField(const TrackSource& track, Component& component, const Field& field) {
        if (field.In<float>(component)) return {{Channel::Number, track.ReadNumbers()}};
        if (field.In<Vec2>(component)) return ReadVectorTrack(track);
        if (field.In<Color>(component)) return ReadColorTrack(track, decoder_);
        if (field.In<bool>(component)) return ReadFlagTrack(track);
        if (!field.In<Sprite>(component)) track.keys->Fail("'" + field.name + "' cannot be animated");
        // Curves carry numbers, so each picture is stored in the state and its index becomes the
        // key's value. The first two keys give 0 and 1, and a second picture track goes on from 2.
        // Animator::Apply turns the number back into a picture.
        const auto addPicture = [&](const Node& key) {
            Decode(key, decoder_, state_.pictures.emplace_back());
            return static_cast<float>(state_.pictures.size() - 1);
        };
        // Read as steps, since a curve gliding from picture 0 to picture 3 would show 1 and 2 on
        // its way.
        return {{Channel::Picture, track.ReadSteps(addPicture)}};
    }

    AnimatorState& state_;
    const Decoder& decoder_;
    Object& defaultTarget_;
};

void ReadState(const Node& node, const Decoder& decoder, AnimatorState& state) {
    const auto sharedClip = [&](const Node& name) -> const Node& {
        const std::string path = "animations/" + name.AsText() + ".yaml";
        // Checked here so that the complaint points at the node that names the animation.
        if (!decoder.content.Exists(path)) name.Fail("unknown animation '" + name.text + "'");
        return decoder.content.Document(path);
    };
    const ClipSource clip = ClipSource::Read(node, sharedClip, kStateSettings);
    // A setting that is left out keeps the default from AnimatorState.
    const auto read = [&](std::string_view name, auto& value) {
        if (const Node* setting = clip.Setting(name)) Decode(*setting, decoder, value);
    };
    // Tracks that name no object move the animator's own, unless the target setting gives another.
    // That setting can decode to none, hence the check before the target is dereferenced.
    Ref<Object> target = decoder.owner;
    read("target", target);
    read("loop", state.loop);
    read("next", state.next);
    read("on", state.on);
    read("keep", state.keep);
    read("from", state.from);
    read("amount", state.amount);
    if (!target) node.Fail("a state's target cannot be none");
    state.name = node.key;
    state.length = clip.length;

    TrackBinder binder(state, decoder, *target);
    for (const TrackSource& track : clip.tracks) binder.Bind(track);
    for (const ClipSource::Event& event : clip.events) {
        state.cues.push_back({event.time});
        Decode(*event.action, decoder, state.cues.back().action);
    }
}

}  // namespace

// Animator::Enter asks this to decide which held values carry over into the new state.
bool AnimatorState::Drives(const AnimatedValue& value) const {
    return std::any_of(tracks.begin(), tracks.end(), [&](const Track& t) { return t.target.IsSame(value); });
}

void Decode(const Node& node, const Decoder&, List<Transition>& transitions) {
    transitions.clear();
    // An entry "tap: open" makes the cause "tap" lead to the state "open".
    for (const Node& entry : node.AsMap()) transitions.push_back({entry.key, entry.AsText()});
}

void Decode(const Node& node, const Decoder& decoder, List<AnimatorState>& states) {
    states.clear();
    for (const Node& entry : node.AsMap()) ReadState(entry, decoder, states.emplace_back());
}

void CopyValue(const AnimatorState& from, AnimatorState& to, const CopyMap& copies) {
    // Copies the plain settings, curves and pictures at once; the references still point at the
    // original objects until the loops below redirect them. Field pointers can stay, as they
    // belong to the component's type.
    to = from;
    for (AnimatorState::Track& track : to.tracks) {
        // Copied first, because the same target is both the source and the destination here.
        const AnimatedValue original = track.target;
        CopyValue(original.object, track.target.object, copies);
        CopyValue(original.component, track.target.component, copies);
    }
    for (size_t i = 0; i < to.cues.size(); ++i) {
        // Emptied so that the bindings brought over by the plain copy do not remain beside the
        // redirected ones.
        to.cues[i].action = {};
        to.cues[i].action.CopyBindings(from.cues[i].action, copies);
    }
}

}  // namespace bw
