/*
 * Decodes every sound that the recipe books name and checks its length, its loudness and its ends.
 * A book's path without the ending is the folder of its sounds, and a recipe's key is the file
 * name. Sounds that end are held to quiet ends, and loops to an even seam.
 */
#include "engine/audio/audio_clip.h"
#include "platform/folders.h"
#include "platform/sound_file.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

constexpr int kSampleRate = 44100;

/// The left channel of a file that the sound builder wrote, as the mixer gets it.
std::vector<int> ReadSamples(const std::string& file) {
    platform::DecodedSound sound;
    std::string problem;
    // The failure is recorded but does not return, so the caller still gets whatever samples there
    // are.
    if (!platform::DecodeSoundFile(file, sound, problem)) ADD_FAILURE() << problem;
    std::vector<int> samples(sound.Frames());
    // The channels alternate, left first, so the left sample of frame 3 is at index 6.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = sound.samples[2 * i];
    return samples;
}

int Peak(const int* from, int count) {
    int peak = 0;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(from[i]));
    return peak;
}

TEST(BuiltSounds, NoneClipsClicksOrIsSilent) {
    // kMoment is a hundredth of a second, 441 samples.
    constexpr int kSoft = 23000, kAudible = 2000, kNearZero = 300, kMoment = kSampleRate / 100;
    Content content(platform::ContentFolders());
    const std::vector<std::string> books = content.Files("audio", ".yaml");
    // Without any book the loops below would check nothing and the test would pass.
    ASSERT_FALSE(books.empty());
    for (const std::string& book : books) {
        for (const Node& recipe : content.Document(book).AsMap()) {
            // For example, the key "tap" in "audio/ui.yaml" leads to "audio/ui/tap.ogg".
            const std::string path = book.substr(0, book.rfind('.')) + "/" + recipe.key + ".ogg";
            SCOPED_TRACE(path);
            const std::vector<int> samples = ReadSamples(content.Locate(path));
            const int count = static_cast<int>(samples.size());
            ASSERT_NEAR(count, recipe.At("seconds").AsFloat() * kSampleRate, 1);
            EXPECT_THAT(Peak(samples.data(), count),
                        testing::AllOf(testing::Gt(kAudible), testing::Lt(kSoft)));
            if (!recipe.Find("loop")) {
                // A sound that starts or stops far from zero is heard as a click. A loop may do
                // so, since its end runs on into its start.
                EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), kNearZero);
                continue;
            }
            // The step across the seam is no greater than those just before it, and neither side is a gap.
            int widestStep = 0;
            // The first step reads the sample before the last moment, so a loop has to be longer
            // than kMoment.
            for (int i = count - kMoment; i < count; ++i)
                widestStep = std::max(widestStep, std::abs(samples[i] - samples[i - 1]));
            EXPECT_LE(std::abs(samples.front() - samples.back()), widestStep);
            EXPECT_GT(std::min(Peak(samples.data(), kMoment), Peak(&samples[count - kMoment], kMoment)), 100);
        }
    }
}

}  // namespace
}  // namespace bw
