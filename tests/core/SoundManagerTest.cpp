/*
 * Plays, mutes and stops sounds through the one shared SoundManager and then looks at the
 * manager's own entries, so the checks see the audio sources that the game itself would use.
 */
#include "core/sound/SoundManager.h"

#include "platform/storage/Preferences.h"
#include "support/game/GameTest.h"

using namespace support;
using enum SOUND;

namespace {

class Sounds : public GameTest {
protected:
    static const Sound& entry(SOUND name) {
        return *std::ranges::find(SoundManager::Instance().Sounds, name, &Sound::name);
    }
};

TEST_F(Sounds, AnEffectEndsByItselfAndMusicOnlyWhenStopped) {
    SoundManager::Play(SOUND_TAP);
    SoundManager::Play(Sound_Menu);
    // Playing NONE must neither fail nor disturb the two sounds already started.
    SoundManager::Play(NONE);
    EXPECT_TRUE(SoundManager::isplaying(SOUND_TAP));
    game.wait(120s);
    EXPECT_FALSE(SoundManager::isplaying(SOUND_TAP));
    EXPECT_TRUE(SoundManager::isplaying(Sound_Menu));
    SoundManager::Stop(Sound_Menu);
    EXPECT_FALSE(SoundManager::isplaying(Sound_Menu));
}

TEST_F(Sounds, EachSwitchMutesItsOwnKind) {
    for (const bool music : {true, false}) {
        Preferences::setInt("musicOn", music);
        // The two switches stand opposite each other in both rounds, so one that acts on the wrong
        // kind fails.
        Preferences::setInt("soundOn", !music);
        SoundManager::Instance().ResotreSoundSettings();
        EXPECT_EQ(entry(Sound_Menu).source->muted(), !music);
        EXPECT_EQ(entry(SOUND_TAP).source->muted(), music);
    }
}

TEST_F(Sounds, TheWindFollowsTheTornadosStrength) {
    const Sound& wind = entry(Sound_Tornado);
    // The first two strengths straddle a threshold: 0.59 still gives clip 0, while 0.6 itself
    // already gives clip 1.
    for (const auto& [strength, clip] : {std::pair{0.59f, 0}, {0.6f, 1}, {0.8f, 2}}) {
        SoundManager::changePictchRuntime(Sound_Tornado, strength);
        EXPECT_EQ(wind.source->clip, wind.clips.at(clip));
    }
}

}  // namespace
