/*
 * Renders one clip description to a WAV file or bakes the sound list to JSON, as the first
 * argument chooses. For a clip, the score and the layers are mixed into one Track, which is then
 * mastered and saved.
 */
#include <optional>

#include "Band.h"
#include "Fields.h"
#include "Layer.h"
#include "SoundList.h"

namespace bake {
namespace {

constexpr double effectLoudness = -16;

Track bakeClip(const Source& clip, const std::string& soundFont) {
    clip.allow({"about", "seconds", "loop", "stereo", "loudness", "score", "layers"});
    if (!clip.has("score") && !clip.has("layers")) clip.fail("needs a score or layers");
    const auto score = clip.has("score") ? std::optional(Score::read(clip["score"])) : std::nullopt;
    // A stated length wins over the score's, and a clip of layers alone must state one.
    const double seconds = score && !clip.has("seconds") ? score->seconds : numberWithin(clip["seconds"], 0.02, 60);
    // A length taken from the score skips the range check above, where even 0.02 s gives 640
    // frames. Track::add divides by the frame count, so zero must stop here.
    if (framesIn(seconds) == 0) clip.fail("has no length");

    Track track(clip.flag("stereo") ? 2 : 1, framesIn(seconds), clip.flag("loop"));
    if (score) addScore(track, *score, soundFont);
    if (clip.has("layers")) {
        unsigned seed = 0;
        for (const Source& layer : clip["layers"].items()) addLayer(track, layer, ++seed);
    }
    // Comes after all mixing, because the gain depends on the peak and level of the whole.
    track.master(numberWithin(clip, "loudness", -40, -6, effectLoudness));
    return track;
}

void bakeSounds(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "clip") {
        bakeClip(Source::load(arguments[1]), arguments[2]).save(arguments[3]);
    } else if (arguments.size() == 4 && arguments[0] == "list") {
        writeOutput(arguments[3], bakeSoundList(Source::load(arguments[1]), arguments[2]).dump());
    } else {
        throw std::runtime_error("usage: bake-sounds clip CLIP SOUND_FONT OUTPUT | list LIST CLIP_FOLDER OUTPUT");
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::runBaker(argc, argv, bake::bakeSounds);
}
