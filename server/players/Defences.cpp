/*
 * Converts between a "defenceData" block and Defence values, and edits a stored block by parsing
 * its text, changing the list and writing the text anew. A block from a request takes the same way
 * through readOne and toJson, so members unknown to these two are dropped. The block's last id
 * travels beside the list.
 */
#include "server/players/Defences.h"

#include <algorithm>

namespace zephrun::server {

namespace {

constexpr size_t MaxDefences = 2000;
constexpr const char* FlipId = "flipId";

// The bounds for type and state are the first and last enumerators, so adding one after the last
// means moving the bound here. A missing "flipId" becomes Unflipped, and a missing time 0.
Defence readOne(const Field& item) {
    const Field time = item[Keys::ATTRIBUTE_time];
    return {
        .type = static_cast<Defence::Type>(item[Keys::ATTRIBUTE_type].integer(Defence::Mine, Defence::Tesla)),
        .state = static_cast<Defence::State>(item[Keys::ATTRIBUTE_state].integer(Defence::InStock, Defence::Destroyed)),
        .id = item[Keys::ATTRIBUTE_id].whole(-1),
        .flipId = item[FlipId] ? item[FlipId].integer(0, Defence::Unflipped + 1) : Defence::Unflipped,
        .row = item[Keys::ATTRIBUTE_row].integer(-1, GridSize - 1),
        .col = item[Keys::ATTRIBUTE_col].integer(-1, GridSize - 1),
        .sizeX = item[Keys::ATTRIBUTE_sizeX].integer(0, GridSize),
        .sizeY = item[Keys::ATTRIBUTE_sizeY].integer(0, GridSize),
        .time = time ? time.whole(-1) : 0,
    };
}

Json toJson(const Defence& one) {
    Json json = Json::object({{Keys::ATTRIBUTE_type, one.type},
                              {Keys::ATTRIBUTE_state, one.state},
                              {Keys::ATTRIBUTE_id, one.id},
                              {FlipId, one.flipId},
                              {Keys::ATTRIBUTE_row, one.row},
                              {Keys::ATTRIBUTE_col, one.col},
                              {Keys::ATTRIBUTE_sizeX, one.sizeX},
                              {Keys::ATTRIBUTE_sizeY, one.sizeY}});
    // For the other types the time is dropped here and reads back as 0.
    if (one.type == Defence::Chopper || one.type == Defence::Tesla) json.set(Keys::ATTRIBUTE_time, one.time);
    return json;
}

int64_t lastIdOf(const Field& block) {
    const Field id = block[Keys::ATTRIBUTE_defenceId];
    return id ? id.whole() : 0;
}

}  // namespace

std::vector<Defence> Defences::read(const Field& block) {
    std::vector<Defence> defences;
    for (const Field& item : block[Keys::ATTRIBUTE_defenceElements].items(MaxDefences))
        defences.push_back(readOne(item));
    return defences;
}

Defences Defences::of(const std::vector<Defence>& list, int64_t lastId) {
    Json elements = Json::array();
    for (const Defence& one : list) elements.push(toJson(one));
    return {Json::object({{Keys::ATTRIBUTE_defenceElements, elements}, {Keys::ATTRIBUTE_defenceId, lastId}}).dump()};
}

Defences Defences::of(const Field& block) {
    return of(read(block), lastIdOf(block));
}

// Keeps the order and the last id, even if the defence with that id is filtered out.
Defences Defences::only(Defence::State state) const {
    const Field block(json());
    std::vector<Defence> kept = read(block);
    std::erase_if(kept, [&](const Defence& one) { return one.state != state; });
    return of(kept, lastIdOf(block));
}

// Walks the player's own list, so a report cannot add, remove or move a defence. For example, a
// report of mine 7 as Used turns the player's mine 7 from InAction to Used, but changes nothing if
// it is InStock or if 7 is a wall.
void Defences::suffer(const std::vector<Defence>& reported) {
    const Field block(json());
    std::vector<Defence> own = read(block);
    for (Defence& one : own) {
        const bool spent = std::ranges::any_of(reported, [&](const Defence& met) {
            return met.id == one.id && met.type == one.type && met.state == Defence::Used;
        });
        if (spent && one.state == Defence::InAction) one.state = Defence::Used;
    }
    *this = of(own, lastIdOf(block));
}

}  // namespace zephrun::server
