/*
 * Makes up a name from three word lists: a given name, a space, then a root and an ending joined
 * into a surname, as in "Ada Ashbank". The lists allow 37 * 18 * 12 = 7,992 names, so two villages
 * can share one.
 */
#include "server/battle/Names.h"

#include <array>

namespace zephrun::server {

namespace {

constexpr std::array Given{"Ada",  "Arlo",  "Bea",  "Bram", "Cleo", "Dara", "Edda",  "Elio", "Faye", "Finn",
                           "Gus",  "Hana",  "Ida",  "Ivo",  "Juno", "Kai",  "Kira",  "Lio",  "Luma", "Mabel",
                           "Milo", "Nell",  "Nico", "Odo",  "Opal", "Pia",  "Quinn", "Ravi", "Rosa", "Suki",
                           "Teo",  "Tilda", "Uma",  "Vera", "Wren", "Yara", "Zeno"};
constexpr std::array Roots{"Ash",  "Clover", "Dew", "Elm",  "Fern", "Gale", "Hazel", "Honey", "Maple",
                           "Mist", "Moss",   "Oak", "Plum", "Reed", "Rose", "Sky",   "Sun",   "Thorn"};
// In lower case, because an ending follows its root without a space.
constexpr std::array Endings{"bank", "brook", "by",  "cove", "dale", "field",
                             "ford", "hill",  "ton", "vale", "wick", "wood"};

}  // namespace

// The order of the picks matters for a seeded Dice: changing it, or the lists, changes the names
// that a seed gives.
std::string inventName(Dice& dice) {
    std::string name = dice.pick(Given);
    name += ' ';
    name += dice.pick(Roots);
    return name + dice.pick(Endings);
}

}  // namespace zephrun::server
