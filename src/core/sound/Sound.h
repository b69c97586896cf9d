#pragma once

#include "core/base/Runtime.h"
#include "platform/audio/AudioSource.h"

namespace zephrun {

enum class SOUND {
    NONE = -1,
    SOUND_VANISH,
    SOUND_APPEAR,
    SOUND_COIN_DROP,
    SOUND_COIN_COLLECT,
    SOUND_REMOVE_EFFECT,
    SOUND_STAR_APPEAR,
    SOUND_STAR_ADD,
    SOUND_POP_UP,
    SOUND_TAP,
    SOUND_OBJECTIVE_COMPLETE,
    SOUND_OBJECTIVE_LOST,
    SOUND_GiftBox_OPen,
    SOUND_GiftBox_No_Coins,
    SOUND_Energy_Sub,
    SOUND_Energy_No,
    SOUND_Energy_Start,
    Sound_Menu,
    Sound_Gameplay,
    Sound_Tornado,
    Sound_Rocket,
    Sound_Blast,
    Sound_Card_break,
    Sound_Notification,
    Sound_LevelUP,
    SOUND_SPIN_WHeel,
    SOUND_BUILDING_COLLIDING,
    SOUND_BUILDING_REMOVE,
    SOUND_REPAIRING,
    SOUND_BUILDING_OBJECTIVE_COMPLETED,
    SOUND_BUILDING_OBJECTIVE_COMPLETED_INGAME,
    SOUND_THUNDER_STRIKE,
    SOUND_CHEST_BOX_OPEN,
};

/// Which of the player's two switches mutes a sound.
enum class SOUND_TYPE { SFX, MUSIC };

/// One entry of the sound list. Entries of the same name play together.
struct Sound {
    SOUND name = SOUND::NONE;
    Ref<AudioSource> source;
    SOUND_TYPE type = SOUND_TYPE::SFX;
    /// Each play picks one; the tornado's go from weak to strong.
    std::vector<AudioClip> clips;
    bool Loop = false;
    float volume = 1;
    float Pitch = 1;
};

}  // namespace zephrun
