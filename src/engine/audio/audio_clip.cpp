#include "engine/audio/audio_clip.h"

#include "engine/content/content.h"

namespace bw {
namespace {

/// The recipe decides what exists and how long it lasts, so rules never depend on the rendered files.
AudioClip Find(Content& content, std::string_view name) {
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string book = "audio/" + std::string(name.substr(0, slash)) + ".yaml";
    if (!content.Exists(book)) return {};
    const Node* recipe = content.Document(book).Find(name.substr(slash + 1));
    if (!recipe) return {};
    return {std::string(name), recipe->At("seconds").AsFloat()};
}

}  // namespace

AudioClip AudioClip::Named(std::string_view name) {
    AudioClip clip = Find(GameContent(), name);
    if (!clip) throw ContentError("unknown sound '" + std::string(name) + "'");
    return clip;
}

void Decode(const Node& node, const Decoder& decoder, AudioClip& value) {
    value = Find(decoder.content, node.AsText());
    if (!value && node.text != "none") node.Fail("unknown sound '" + node.text + "'");
}

}  // namespace bw
