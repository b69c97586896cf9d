/*
 * Checks JSON, compression, picture decoding, preferences and audio, with much of the weight on
 * input that is damaged, cut short or too large. Preferences, the data folder and audio are
 * reached through static calls, so their state outlives a single statement: a test opens a
 * temporary folder or the loopback output before it uses them. The save test goes further and
 * kills real child processes in the middle of their work.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <numeric>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/draw/Picture.h"
#include "platform/scene/Object.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

TEST(Json, KeepsKeyOrderAndWritesWholeNumbersPlainly) {
    Json json = Json::object({{"z", 1000.0}, {"a", 0.5}, {"id", int64_t{1} << 53}});
    const Json copy = json;
    json.set("z", "\xFF").set("list", Json::array({true, nullptr}));
    // The byte FF is not valid UTF-8 and comes out as U+FFFD. Replacing z keeps its first place,
    // while the new key goes to the end.
    EXPECT_EQ(json.dump(), "{\"z\":\"\xEF\xBF\xBD\",\"a\":0.5,\"id\":9007199254740992,\"list\":[true,null]}");
    EXPECT_EQ(copy["z"].dump(), "1000");
}

TEST(Json, ForgivesWrongTypesAndRefusesNonsense) {
    const Json json = *Json::parse(R"({"huge":1e300,"text":"42","list":[1]})");
    EXPECT_EQ(json["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(json["text"].asInt64(), 42);
    // Looking up a key in an array, and then an index in that result, gives a value that reads as
    // empty, so a chain of lookups needs no check at each step.
    EXPECT_EQ(json["list"]["key"][7].asString(), "");
    // The long run of brackets is there for the depth: a parser that recursed for each one without
    // a limit could exhaust the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100'000, '[')})
        EXPECT_FALSE(Json::parse(text));
}

TEST(Compression, RoundTripsAndRefusesCutStreamsAndBombs) {
    const std::pair<decltype(&zlibCompress), decltype(&zlibDecompress)> codecs[] = {{zlibCompress, zlibDecompress},
                                                                                    {bzip2Compress, bzip2Decompress}};
    for (const auto& [pack, unpack] : codecs) {
        for (const std::string& text : {std::string(), std::string(100'000, 'x')}) {
            const std::string stream = *fromBase64(toBase64(pack(text)));
            EXPECT_EQ(unpack(stream, DefaultUnpackLimit), text);
            // A zlib stream ends in a four-byte checksum, so here the packed text is complete and
            // just the proof of it is cut.
            EXPECT_FALSE(unpack(stream.substr(0, stream.size() - 3), DefaultUnpackLimit));
        }
        EXPECT_FALSE(unpack(pack(std::string(100'000, 'x')), 50'000));
    }
}

TEST(Pictures, ADownloadThatIsCutOrPromisesTooManyPixelsIsRefused) {
    std::string png = *Resources::read("pictures/icon/coin.png");
    EXPECT_TRUE(spriteFromBytes(png));
    EXPECT_FALSE(spriteFromBytes(png.substr(0, 60)));
    // Bytes 16 to 19 of a PNG hold the width, highest byte first, so this claims at least 0x7f0000
    // = 8,323,072 pixels across.
    png[17] = '\x7f';
    EXPECT_FALSE(spriteFromBytes(png));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    const support::TempFolder folder;
    writeFile(folder / "preferences.json", "{\"profileId\":\"12");
    DataFolder::open(folder.path());
    Preferences::setInt("soundOn", 0);
    // Saving must not write over the unreadable file: its text has to survive under the other
    // name, byte for byte.
    Preferences::save();
    EXPECT_EQ(readFile(folder / "preferences.json.damaged"), "{\"profileId\":\"12");
    EXPECT_EQ(Preferences::getString("profileId", "-1"), "-1");
}

TEST(Preferences, AKillDuringASaveLeavesTheOldOrTheNew) {
    const support::TempFolder folder;
    DataFolder::open(folder.path());
    // The filler ends in the round's number, so a file mixed from two rounds would not match. Its
    // length stretches the write and gives the kill more time to land inside it.
    const auto save = [](int round) {
        Preferences::setInt("round", round);
        Preferences::setString("filler", std::string(200'000, 'x') + std::to_string(round));
        Preferences::save();
    };
    // Without this first save, a child killed before it finished its own would leave nothing to
    // load.
    save(0);
    for (int attempt = 0; attempt < 25; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop; in the parent the condition is false from the start.
        for (int round = 1; child == 0; ++round) save(round);
        // The delay grows from 1000 to 9880 microseconds over the attempts, so the kills fall at
        // different points of a save.
        usleep(1000 + 370 * attempt);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Preferences::load();
        ASSERT_TRUE(Preferences::getString("filler") ==
                    std::string(200'000, 'x') + std::to_string(Preferences::getInt("round")));
    }
}

TEST(Audio, ASourceIsHeardUnlessItIsMutedOrHidden) {
    ASSERT_TRUE(Audio::openLoopback());
    const auto loudness = [] {
        // This quarter of a second is dropped, which lets a change made just before settle. The
        // sum of squares is taken over the next one.
        Audio::mix(Audio::LoopbackRate / 4);
        const auto samples = Audio::mix(Audio::LoopbackRate / 4);
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    };
    auto& source = Object::create("fire").add<AudioSource>();
    source.clip = audioClip("fire");
    source.loop = true;
    source.play();
    EXPECT_GT(loudness(), 0.1);
    source.setMuted(true);
    EXPECT_LT(loudness(), 1e-4);
    EXPECT_TRUE(source.isPlaying());
    source.setMuted(false);
    source.object().setActive(false);
    EXPECT_LT(loudness(), 1e-4);
    Audio::close();
}

}  // namespace
