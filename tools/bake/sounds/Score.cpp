/*
 * Reads the notation of a piece of music into voices and timed notes. Voices come first, because
 * parts look up their player by name; sections then follow one another, each starting at the
 * seconds that the score has reached so far. Within a section the chords are read before the
 * parts, whose words are counted in steps, then beats, then seconds. Mistakes are reported through
 * the source they stand in.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "Fields.h"

namespace bake {
namespace {

constexpr int beatsPerBar = 4;
constexpr int octave = 12;
// Each voice plays on a MIDI channel of its own, and MIDI has 16.
constexpr size_t mostVoices = 16;
constexpr int onBeatEmphasis = 6;

const std::map<std::string, int> letters = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};
const std::map<std::string, int> accidentals = {{"", 0}, {"#", 1}, {"b", -1}};
const std::map<std::string, int> velocities = {{"", 88}, {"!", 110}, {"?", 60}};
const std::map<std::string, int> drumKeys = {
    {"kick", 36},    {"rim", 37},   {"snare", 38},      {"lowtom", 43}, {"tom", 47},      {"hightom", 50}, {"hat", 42},
    {"openhat", 46}, {"crash", 49}, {"tambourine", 54}, {"conga", 63},  {"lowconga", 64}, {"shaker", 70}};

// Drops empty pieces, so doubled spaces and bar lines at the edges of a line do no harm.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// The match points into `word`, which must therefore outlive it.
std::smatch mustMatch(const std::string& word, const std::regex& form, const Source& where) {
    std::smatch match;
    if (!std::regex_match(word, match, form)) where.fail("cannot make sense of \"" + word + "\"");
    return match;
}

// May leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12. So "Cb4" becomes key 59, just
// below C4, and `placeAbove` wraps the roots of chords.
int pitchClass(const std::smatch& match) {
    return letters.at(match[1]) + accidentals.at(match[2]);
}

/// "C4" is middle C, key 60.
int keyOf(const std::string& name, const Source& where) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    const auto match = mustMatch(name, form, where);
    return pitchClass(match) + octave * (std::stoi(match[3]) + 1);
}

/// The first key of that pitch class at or above `lowest`.
int placeAbove(int pitch, int lowest) {
    // The remainder of a negative number is negative, hence the added octave. For pitch 9 and
    // lowest 48, -39 % 12 is -3, which becomes 9 and gives key 57.
    return lowest + ((pitch - lowest) % octave + octave) % octave;
}

struct Chord {
    double beat;
    int root;
    int third;  // semitones above the root
};

/// A chord per bar, or several joined by commas that share it: "F Dm Gm,C".
std::vector<Chord> readChords(const Source& source) {
    static const std::regex form("([A-G])([#b]?)(m?)");
    std::vector<Chord> chords;
    const auto bars = split(source.text(), ' ');
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const auto names = split(bars[bar], ',');
        for (size_t at = 0; at < names.size(); ++at) {
            const auto match = mustMatch(names[at], form, source);
            // Chords share their bar evenly: "F Dm Gm,C" gives the beats 0, 4, 8 and 10. They
            // ascend, as the search in `keysOf` needs.
            const double beat = beatsPerBar * (bar + static_cast<double>(at) / names.size());
            chords.push_back({beat, pitchClass(match), match.length(3) ? 3 : 4});
        }
    }
    return chords;
}

/// How a voice reads its parts.
struct Player {
    int voice;
    int stepsPerBeat;
    int transpose;
    int lowest;   // where chord tones begin
    double hold;  // the share of its length for which a note sounds
};

/// One word of a part: pitches that sound together, or none for a rest.
struct Word {
    std::vector<std::string> pitches;
    int steps;
    int velocity;
};

/// A part is a line of words or a list of lines. Between bar lines there must be exactly a bar.
std::vector<Word> readWords(const Source& part, int stepsPerBar) {
    // Pitches, then a length of 1 to 99 steps, then an accent: "C4+E4:2!" is two keys for 2 steps
    // at velocity 110.
    static const std::regex form("([^:!?]+)(?::([1-9][0-9]?))?([!?]?)");
    std::vector<std::string> bars;
    for (const Source& line : part.json().isArray() ? part.items() : std::vector{part}) {
        std::ranges::copy(split(line.text(), '|'), std::back_inserter(bars));
    }
    std::vector<Word> words;
    for (const std::string& bar : bars) {
        int steps = 0;
        for (const std::string& text : split(bar, ' ')) {
            const auto match = mustMatch(text, form, part);
            words.push_back({match[1] == "-" ? std::vector<std::string>{} : split(match[1], '+'),
                             match[2].matched ? std::stoi(match[2]) : 1, velocities.at(match[3])});
            steps += words.back().steps;
        }
        // The end of a line counts as a bar line too. A part with a single bar may have any length
        // here; `addPart` checks it against the chords.
        if (bars.size() > 1 && steps != stepsPerBar) {
            part.fail(fmt::format("the bar \"{}\" has {} steps, not {}", bar, steps, stepsPerBar));
        }
    }
    // Without words `addPart` would never advance, and its loop over the bars would not end.
    if (words.empty()) part.fail("is empty");
    return words;
}

class ScoreReader {
public:
    explicit ScoreReader(const Source& source)
        : beatSeconds_(60 / numberWithin(source["tempo"], 30, 400)), swing_(numberWithin(source, "swing", 0, 0.2, 0)) {
        score_.reverb = numberWithin(source, "reverb", 0, 1, 0.3);
        for (const std::string& name : source["voices"].keys()) addVoice(name, source["voices"][name]);
        for (const Source& section : source["sections"].items()) addSection(section);
    }

    const Score& score() const { return score_; }

private:
    void addVoice(const std::string& name, const Source& voice) {
        voice.allow({"program", "drums", "volume", "pan", "steps", "transpose", "lowest", "hold"});
        if (players_.size() == mostVoices) voice.fail("is one voice too many");
        // The index is that of the voice pushed below, so the two steps belong together.
        players_[name] = {.voice = static_cast<int>(score_.voices.size()),
                          .stepsPerBeat = static_cast<int>(numberWithin(voice, "steps", 1, 12, 2)),
                          .transpose = static_cast<int>(numberWithin(voice, "transpose", -24, 24, 0)),
                          .lowest = keyOf(voice.text("lowest", "C3"), voice),
                          .hold = numberWithin(voice, "hold", 0.1, 8, 0.92)};
        score_.voices.push_back({.program = static_cast<int>(numberWithin(voice["program"], 0, 127)),
                                 .drums = voice.flag("drums"),
                                 .volume = static_cast<int>(numberWithin(voice, "volume", 0, 127, 100)),
                                 .pan = numberWithin(voice, "pan", -1, 1, 0)});
    }

    /// With chords a section lasts for their bars and its parts repeat; without, it lasts for its longest part.
    void addSection(const Source& section) {
        section.allow({"name", "chords", "parts"});
        chords_ = section.has("chords") ? readChords(section["chords"]) : std::vector<Chord>{};
        // The last chord tells the number of bars: beat 10 lies in the third, as 10 / 4 + 1 is 3
        // in whole numbers.
        const int bars = chords_.empty() ? 0 : static_cast<int>(chords_.back().beat) / beatsPerBar + 1;
        double beats = 0;
        for (const std::string& name : section["parts"].keys()) {
            const Source part = section["parts"][name];
            beats = std::max(beats, addPart(part, lookUp(players_, name, part), bars));
        }
        // Added after the last part, since `timeOf` takes the seconds so far as the section's
        // start.
        score_.seconds += beats * beatSeconds_;
    }

    /// Gives the number of beats that it fills.
    double addPart(const Source& part, const Player& player, int bars) {
        const int stepsPerBar = player.stepsPerBeat * beatsPerBar;
        const auto words = readWords(part, stepsPerBar);
        int step = 0;
        // The words are played once even without chords, when `bars` is 0.
        do {
            for (const Word& word : words) {
                addWord(word, step, player, part);
                step += word.steps;
            }
        } while (step < bars * stepsPerBar);
        // Repeats must end exactly with the last bar: 16 steps against 3 bars of 8 stop at 32, not
        // 24.
        if (bars > 0 && step != bars * stepsPerBar) part.fail("does not fit the section's bars");
        return static_cast<double>(step) / player.stepsPerBeat;
    }

    void addWord(const Word& word, int step, const Player& player, const Source& part) {
        const double beat = static_cast<double>(step) / player.stepsPerBeat;
        const double start = timeOf(beat);
        // Both ends go through `timeOf`, so a swung note reaches to where the next word starts,
        // before `hold` shortens or stretches it.
        const double length = timeOf(beat + static_cast<double>(word.steps) / player.stepsPerBeat) - start;
        const int velocity = word.velocity + (step % player.stepsPerBeat == 0 ? onBeatEmphasis : 0);
        for (const std::string& pitch : word.pitches) {
            for (const int key : keysOf(pitch, beat, player, part)) {
                score_.notes.push_back(
                    {player.voice, key + player.transpose, velocity, start, start + length * player.hold});
            }
        }
    }

    /// A drum, a note, a degree of the current chord, or "*" for all of that chord.
    std::vector<int> keysOf(const std::string& pitch, double beat, const Player& player, const Source& part) const {
        if (score_.voices[player.voice].drums) return {lookUp(drumKeys, pitch, part)};
        if (letters.contains(pitch.substr(0, 1))) return {keyOf(pitch, part)};
        if (chords_.empty()) part.fail("needs chords for \"" + pitch + "\"");

        // The last chord that starts at or before the beat. The first one starts at beat 0, so the
        // search cannot come up empty.
        const Chord& chord = *std::prev(std::ranges::upper_bound(chords_, beat, {}, &Chord::beat));
        // Places one chord tone by itself: F major, root 5, above key 48 gives 53, 57 and 48 for
        // its three tones.
        const auto tone = [&](int interval) { return placeAbove(chord.root + interval, player.lowest); };
        const std::map<std::string, int> degrees = {
            {"1", 0}, {"3", chord.third}, {"5", 7}, {"8", octave}, {"10", octave + chord.third}};
        // Keeping a chord within one octave makes its voices move by small steps.
        if (pitch == "*") return {tone(0), tone(degrees.at("3")), tone(degrees.at("5"))};
        // A degree counts up from the placed root instead, so "5" of that F major is key 60.
        return {tone(0) + lookUp(degrees, pitch, part)};
    }

    /// Swing delays the middle of each beat.
    double timeOf(double beat) const {
        // This is 0 on a beat and 1 halfway between two: with swing 0.2, beat 1.5 sounds at 1.7
        // and beat 1.25 at 1.35. The limit of 0.2 on swing keeps later beats later.
        const double towardsMiddle = 2 * std::abs(beat - std::round(beat));
        return score_.seconds + (beat + swing_ * towardsMiddle) * beatSeconds_;
    }

    double beatSeconds_;
    double swing_;
    std::map<std::string, Player> players_;
    std::vector<Chord> chords_;
    Score score_;
};

}  // namespace

Score Score::read(const Source& source) {
    // The score is copied out before the temporary reader that owns it is gone.
    return ScoreReader(source.allow({"tempo", "swing", "reverb", "voices", "sections"})).score();
}

}  // namespace bake
