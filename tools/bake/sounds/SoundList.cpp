/*
 * Turns the sound list into the JSON that is written out, refusing entries that break its rules.
 * Each entry passes through bakeEntry, which checks its name and type, has checkClips look up its
 * clips on disk, and then builds the object with defaults put in. The set of sound names serves
 * twice: to refuse unknown names, and to find the ones that no entry covers.
 */
#include "SoundList.h"

#include <set>

#include "Fields.h"
#include "platform/data/Files.h"

namespace bake {
namespace {

using platform::Json;

/// What the game plays.
const std::set<std::string> soundNames = {
    "SOUND_VANISH",
    "SOUND_APPEAR",
    "SOUND_COIN_DROP",
    "SOUND_COIN_COLLECT",
    "SOUND_REMOVE_EFFECT",
    "SOUND_STAR_APPEAR",
    "SOUND_STAR_ADD",
    "SOUND_POP_UP",
    "SOUND_TAP",
    "SOUND_OBJECTIVE_COMPLETE",
    "SOUND_OBJECTIVE_LOST",
    "SOUND_GiftBox_OPen",
    "SOUND_GiftBox_No_Coins",
    "SOUND_Energy_Sub",
    "SOUND_Energy_No",
    "SOUND_Energy_Start",
    "Sound_Menu",
    "Sound_Gameplay",
    "Sound_Tornado",
    "Sound_Blast",
    "Sound_Card_break",
    "Sound_Notification",
    "Sound_LevelUP",
    "SOUND_SPIN_WHeel",
    "SOUND_BUILDING_COLLIDING",
    "SOUND_BUILDING_REMOVE",
    "SOUND_REPAIRING",
    "SOUND_BUILDING_OBJECTIVE_COMPLETED",
    "SOUND_BUILDING_OBJECTIVE_COMPLETED_INGAME",
    "SOUND_THUNDER_STRIKE",
    "SOUND_CHEST_BOX_OPEN",
};
constexpr size_t windStrengths = 3;
constexpr double attackMusicSwell = 0.5;  // what the attack's timer adds to the volume by the end

void checkClips(const Source& entry, const std::string& clipFolder) {
    const auto clips = entry["clips"].items();
    // The tornado needs 3 clips and other sounds 1, so an empty list fails for both.
    const size_t needed = entry["name"].text() == "Sound_Tornado" ? windStrengths : 1;
    if (clips.size() < needed) entry["clips"].fail(fmt::format("needs at least {}", needed));
    for (const Source& clip : clips) {
        const std::string file = clipFolder + "/" + clip.text() + ".json";
        if (!platform::fileExists(file)) clip.fail("names no clip");
        // Clips not made to loop fade out at their end, which would be heard at each repeat. The
        // reverse passes: a looping clip may serve an entry that does not loop.
        if (entry.flag("loop") && !Source::load(file).flag("loop")) clip.fail("is not made to loop");
    }
}

Json bakeEntry(const Source& entry, const std::string& clipFolder) {
    entry.allow({"name", "type", "clips", "loop", "volume", "pitch"});
    const std::string name = entry["name"].text();
    const std::string type = entry.text("type", "SFX");
    if (!soundNames.contains(name)) entry["name"].fail("is no sound of the game");
    if (type != "SFX" && type != "MUSIC") entry["type"].fail("must be SFX or MUSIC");
    checkClips(entry, clipFolder);
    // Leaves room for the swell: gameplay music may have a volume of at most 1 - 0.5 = 0.5, which
    // the attack's timer then brings to 1.
    const double loudest = name == "Sound_Gameplay" ? 1 - attackMusicSwell : 1;
    return Json::object({{"name", name},
                         {"type", type},
                         {"clips", entry["clips"].json()},
                         {"loop", entry.flag("loop")},
                         {"volume", numberWithin(entry["volume"], 0, loudest)},
                         {"pitch", numberWithin(entry, "pitch", 0.5, 2, 1)}});
}

}  // namespace

Json bakeSoundList(const Source& list, const std::string& clipFolder) {
    Json baked = Json::array();
    // Names are crossed off this copy. Erasing one twice does nothing, so two entries for the same
    // sound both stay in the output.
    std::set<std::string> missing = soundNames;
    for (const Source& entry : list.items()) {
        baked.push(bakeEntry(entry, clipFolder));
        missing.erase(entry["name"].text());
    }
    // Names just the first gap in sorted order, so several gaps come to light one run at a time.
    if (!missing.empty()) list.fail("has no entry for " + *missing.begin());
    return baked;
}

}  // namespace bake
