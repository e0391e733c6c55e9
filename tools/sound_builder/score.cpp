/*
 * Turns the written staves of a recipe into notes with times and keys. ReadScore gives each staff
 * a StaffReader, whose Read splits the text into bars and words and repeats them over the staff's
 * range of bars. ReadWord starts, holds or ends notes; it asks Key for the pitch and Seconds for
 * the time, swing included. Positions are counted in bars from the start of the score until
 * Seconds converts them.
 */
#include "score.h"

#include <cmath>

#include "engine/core/parse.h"
#include "reading.h"

namespace bw::sound {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr double kLegato = 0.94;  // The share of its written length for which a note is held.
constexpr int kVelocity = 84;
constexpr int kBeatAccent = 8;

constexpr std::pair<std::string_view, int> kInstruments[] = {
    {"celesta", 8},   {"glockenspiel", 9}, {"vibraphone", 11},      {"marimba", 12}, {"xylophone", 13},
    {"guitar", 24},   {"bass", 32},        {"pizzicato", 45},       {"harp", 46},    {"timpani", 47},
    {"strings", 48},  {"trumpet", 56},     {"trombone", 57},        {"horn", 60},    {"bassoon", 70},
    {"clarinet", 71}, {"flute", 73},       {"drums", Staff::kDrums}};

constexpr std::pair<std::string_view, int> kDrumKeys[] = {{"kick", 36},   {"stick", 37}, {"tambourine", 54},
                                                          {"shaker", 70}, {"block", 77}, {"triangle", 81}};

using Words = std::vector<std::string_view>;

/// Bars are set apart by "|", and the words of a bar share its time equally.
std::vector<Words> ReadBars(const Node& node) {
    std::vector<Words> bars;
    for (const std::string_view bar : Split(node.AsText(), '|')) bars.push_back(Split(Trimmed(bar), ' '));
    if (bars.empty()) node.Fail("expected at least one bar");
    return bars;
}

/// The key of a degree of a chord such as "F#m", whose root lies at most six semitones from `centre`.
int ChordTone(std::string_view chord, std::string_view degree, int centre, const Node& where) {
    const std::optional<int> pitch = TakePitchClass(chord);
    if (!pitch || (!chord.empty() && chord != "m")) where.Fail("a chord is a letter, then # or b, then m");
    // Gives a root from centre - 6 to centre + 5. For "A" around C4: 54 + (9 - 60 + 126) % 12 =
    // 57, the A below. The 120 keeps the left side of % from going negative, even around the
    // highest note that ParseNote accepts.
    const int root = centre - 6 + (*pitch - centre + 6 + 120) % 12;
    const int third = chord == "m" ? 3 : 4;
    // "-5" is the fifth an octave down, 7 - 12.
    const std::pair<std::string_view, int> degrees[] = {{"-5", -5}, {"1", 0},  {"3", third},
                                                        {"5", 7},   {"8", 12}, {"10", 12 + third}};
    return root + Choose(degrees, degree, where);
}

class StaffReader {
public:
    StaffReader(const Node& recipe, const Node& node)
        : recipe_(recipe), node_(node), barSeconds_(kBeatsPerBar * 60.0 / recipe.At("tempo").AsFloat()) {
        node.AllowOnly({"instrument", "volume", "pan", "notes", "around", "from", "to"});
        staff_ = {Choose(kInstruments, node.At("instrument").AsText(), node), NumberOr(node, "volume", 1),
                  NumberOr(node, "pan", 0)};
        // ReadBars fails rather than return no bars, so chords_ is empty exactly when there is no
        // `around`. Key relies on that.
        if (node.Find("around")) chords_ = ReadBars(recipe.At("chords"));
    }

    // To be called once for each reader, since the notes gather in staff_.
    Staff Read() {
        const std::vector<Words> bars = ReadBars(node_.At("notes"));
        const int first = static_cast<int>(NumberOr(node_, "from", 1)) - 1;
        // `to` names the last bar played, counted from 1, which equals the end counted from 0.
        // From 3 to 6 gives first = 2 and end = 6: four bars, so two written bars are played
        // twice.
        const int end = static_cast<int>(NumberOr(node_, "to", first + bars.size()));
        if (first < 0) node_.Fail("bars are counted from 1");
        for (int bar = first; bar < end; ++bar) {
            const Words& words = bars[(bar - first) % bars.size()];
            // A dropped word would quietly bend the rhythm.
            if (words.size() != bars[0].size()) node_.Fail("bar " + std::to_string(bar + 1) + " is uneven");
            for (size_t i = 0; i < words.size(); ++i)
                ReadWord(words[i], bar + 1.0 * i / words.size(), bar + (i + 1.0) / words.size());
        }
        // The thousandth of a second allows for rounding in the tempo.
        if (recipe_.Find("loop") && end * barSeconds_ > recipe_.At("seconds").AsFloat() + 0.001)
            node_.Fail("the staff is longer than the loop");
        // Done last, because ReadWord sets a length afresh with each "-" that extends it.
        for (Note& note : staff_.notes) note.length *= kLegato;
        return staff_;
    }

private:
    /// `from` and `to` are in bars.
    void ReadWord(std::string_view word, double from, double to) {
        // A "-" leaves sounding_ alone, so the loop below stretches the latest notes to the end of
        // this word, across a bar line too. A "." moves it past the last note, so nothing is
        // stretched and a "-" after it prolongs the rest. In "C4+E4 - .", both notes last two
        // thirds of the bar.
        if (word != "-") sounding_ = staff_.notes.size();
        if (word != "-" && word != ".") {
            // True on the first and third beats, where `from` is a multiple of half a bar; those
            // notes get 92 instead of 84.
            const bool strong = std::fmod(from * 2, 1) == 0;
            for (std::string_view name : Split(word, '+'))
                staff_.notes.push_back({Seconds(from), 0, Key(name, from), kVelocity + strong * kBeatAccent});
        }
        for (size_t i = sounding_; i < staff_.notes.size(); ++i)
            staff_.notes[i].length = Seconds(to) - staff_.notes[i].start;
    }

    /// Swing moves the middle of every beat later, by that share of a beat.
    double Seconds(double bars) const {
        const double inBeat = std::fmod(bars * kBeatsPerBar, 1);
        // The lag is 0 on the beat and greatest halfway to the next. With a swing of 0.2, a note
        // at 0.5 of a beat moves to 0.7 and one at 0.25 to 0.35.
        const double lag = NumberOr(recipe_, "swing", 0) * (1 - std::abs(2 * inBeat - 1));
        return (bars + lag / kBeatsPerBar) * barSeconds_;
    }

    int Key(std::string_view name, double bars) const {
        if (staff_.program == Staff::kDrums) return Choose(kDrumKeys, name, node_);
        if (chords_.empty()) return NoteKey(name);
        // Counted from the start of the score, not of the staff, so a staff that enters late still
        // meets the chords of its bar. The chords repeat when they run out.
        const Words& chords = chords_[static_cast<size_t>(bars) % chords_.size()];
        // The chords of a bar share it equally: with two of them, a word at half the bar takes the
        // second.
        return ChordTone(chords.at(static_cast<size_t>(std::fmod(bars, 1) * chords.size())), name,
                         NoteKey(node_.At("around").AsText()), node_);
    }

    int NoteKey(std::string_view name) const {
        const std::optional<int> key = ParseNote(name);
        if (!key) node_.Fail("'" + std::string(name) + "' is not a note");
        return *key;
    }

    // Both nodes are held by reference and must outlive the reader.
    const Node& recipe_;
    const Node& node_;
    // At a tempo of 120, this is 4 * 60 / 120 = 2 seconds.
    double barSeconds_;
    std::vector<Words> chords_;
    Staff staff_;
    size_t sounding_ = 0;  ///< The notes from here on are the ones that a "-" holds.
};

}  // namespace

std::vector<Staff> ReadScore(const Node& recipe) {
    std::vector<Staff> staves;
    for (const Node& node : recipe.At("staves").AsList()) staves.push_back(StaffReader(recipe, node).Read());
    return staves;
}

}  // namespace bw::sound
