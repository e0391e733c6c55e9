// Renders one book of sound recipes into a folder of Ogg Vorbis files (docs/sound.md).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>

#include "layers.h"
#include "orchestra.h"
#include "reading.h"
#include "vorbis.h"

namespace bw::sound {
namespace {

constexpr float kDefaultLoudness = -18;
constexpr float kLongestSeconds = 300;
constexpr double kLoopTailSeconds = 3;

Wave Render(const Node& book, const Node& entry, const std::string& bankFile) {
    // An entry with `like` borrows another entry's recipe but keeps its own length, pitch and key.
    const Node* like = entry.Find("like");
    if (like) entry.AllowOnly({"seconds", "like", "pitch"});
    const Node& recipe = like ? book.At(like->AsText()) : entry;
    // Neither `like` nor `pitch` is in this list, so an entry cannot borrow from one that itself
    // borrows, and `pitch` needs a `like` beside it.
    recipe.AllowOnly({"seconds", "loop", "loudness", "room", "layers", "tempo", "swing", "chords", "staves"});
    const float seconds = entry.At("seconds").AsFloat();
    if (seconds < 0.01f || seconds > kLongestSeconds) entry.Fail("`seconds` must lie between 0.01 and 300");
    const bool loop = recipe.Find("loop") && recipe.At("loop").AsBool();
    // A loop is rendered 3 seconds longer than asked; Trim gets both the longer wave and the
    // wanted length.
    const size_t frames = FramesIn(seconds + (loop ? kLoopTailSeconds : 0));

    Wave wave(1, Samples(frames));
    if (recipe.Find("staves")) {
        wave = Perform(ReadScore(recipe), bankFile, NumberOr(recipe, "room", 0.5f), frames);
    } else {
        // Seeded by name, so that editing one recipe leaves the others as they are.
        const unsigned seed = std::accumulate(entry.key.begin(), entry.key.end(), 0u,
                                              [](unsigned hash, char letter) { return hash * 31 + letter; });
        // The seed comes from the entry's key, not the recipe's, so a borrowed recipe gets noise
        // of its own.
        RenderLayers(recipe.At("layers"), NumberOr(entry, "pitch", 0), seed, wave[0]);
        AddRoom(wave[0], NumberOr(recipe, "room", 0.1f));
    }
    Trim(wave, FramesIn(seconds), loop);
    // Comes after the trim, so that the loudness is set on the wave as trimmed.
    if (!SetLoudness(wave, NumberOr(recipe, "loudness", kDefaultLoudness))) entry.Fail("the sound is silent");
    return wave;
}

void BuildBook(const std::string& bookFile, const std::filesystem::path& folder,
               const std::string& bankFile) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters counts as a failure, so an empty book
    // ends here just like a missing one.
    if (!(text << std::ifstream(bookFile).rdbuf())) throw std::runtime_error("cannot read " + bookFile);
    const Node book = Node::Parse(text.str(), bookFile);
    std::filesystem::create_directories(folder);
    // Files are written one by one: when an entry fails, those before it are already in the
    // folder.
    for (const Node& entry : book.AsMap())
        WriteFile(EncodeVorbis(Render(book, entry, bankFile)), folder / (entry.key + ".ogg"));
}

}  // namespace
}  // namespace bw::sound

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: brimwold-sounds BOOK.yaml OUTPUT_FOLDER SOUND_BANK.sf2\n";
        return 2;
    }
    try {
        bw::sound::BuildBook(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
