/*
 * Reads the sound list from a JSON resource and fills a lasting SoundManager with one entry per
 * sound.
 */
#include "core/sound/SoundManager.h"
#include "platform/data/EnumNames.h"
#include "platform/storage/Folders.h"
#include "scenes/loading/SplashScene.h"

namespace zephrun {

void buildSounds() {
    Object& holder = Object::create("Sounds");
    holder.keepAcrossScenes();
    auto& manager = holder.add<SoundManager>();
    const Json list = Resources::json("sounds");
    for (const Json& entry : list.items()) {
        Sound& sound = manager.Sounds.emplace_back();
        sound.name = enumValue<SOUND>(entry["name"].asString()).value();
        sound.type = enumValue<SOUND_TYPE>(entry["type"].asString()).value();
        // Sounds do not share a source, so one can have its own loop, volume and pitch while
        // another plays.
        sound.source = holder.add<AudioSource>();
        sound.Loop = entry["loop"].asBool();
        // Volume and pitch are 1 where the list leaves them out.
        sound.volume = entry["volume"].asFloat(1);
        sound.Pitch = entry["pitch"].asFloat(1);
        for (const Json& clip : entry["clips"].items()) sound.clips.push_back(audioClip(clip.asString()));
    }
}

}  // namespace zephrun
