/*
 * Names the ladders by which achievements are looked up and reported.
 */
#pragma once

namespace zephrun {

/// The ladders of achievements.
enum class ACHIVEMENT_ID {
    NONE,
    Reach_Lvl_2,
    Loot_Master,
    WagerMaster,
    Township,
    Vandalizer,
    Seeker,
    Thunder_god,
    Mind_the_bomb_mine,
    Tornado_chopper,
    Floating_boms,
    Super_defense,
    power_of_Tesla,
    Poltergeist,
    Raider,
    Money_consumer,
    Ultimate_rage,
    Souvenir,
    Superstar,
    Demolisher,
    Came_back_for_more,
    Maximum_impact,
    Decoration_destructor,
    Stealing_from_friends,
    // Set by hand: counting on from Stealing_from_friends, which is 23, would give 24.
    // WagerIntermediate follows as 26.
    WagerNovice = 25,
    WagerIntermediate,
};

}  // namespace zephrun
