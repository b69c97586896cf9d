#pragma once

#include <string>
#include <vector>

#include "server/api/Field.h"

namespace zephrun::server {

struct Defence {
    enum Type { Mine, Chopper, Balloons, Wall, EmptyChest, Tesla };
    enum State { InStock, Used, InAction, Destroyed };
    static constexpr int Unflipped = 14;

    Type type = Mine;
    State state = InStock;
    int64_t id = -1;
    int flipId = Unflipped;
    int row = 0;
    int col = 0;
    int sizeX = 0;
    int sizeY = 0;
    /// When a chopper or tesla was placed.
    int64_t time = 0;
};

/// A "defenceData" block, in the order in which its player holds it. Kept as text, like Placements.
struct Defences {
    static std::vector<Defence> read(const Field& block);
    static Defences of(const std::vector<Defence>& list, int64_t lastId);
    static Defences of(const Field& block);

    Json json() const { return Json::parse(text).value(); }
    std::vector<Defence> list() const { return read(Field(json())); }
    /// The block with the defences in that state alone.
    Defences only(Defence::State state) const;
    /// Marks as used what an attacker reports as used.
    void suffer(const std::vector<Defence>& reported);

    std::string text = R"({"defenceElements":[],"defenceId":0})";
};

}  // namespace zephrun::server
