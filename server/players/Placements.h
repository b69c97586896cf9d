#pragma once

#include <string>
#include <vector>

#include "server/api/Field.h"

namespace zephrun::server {

/// One object of a village. `width` runs along the rows and `height` along the columns, unless it is flipped.
struct Placement {
    int type = 0;
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    bool adjustedByHardWorker = false;
    int helperIndex = 0;
    bool isDamaged = false;
    int flipId = 1;

    bool isBuilding() const { return type >= 1 && type <= BuildingKinds; }
    bool stands() const { return isBuilding() && !isDamaged; }
};

/// A village's objects in the order in which its player holds them. Kept as text, as most requests only pass it on.
struct Placements {
    static std::vector<Placement> read(const Field& list);
    static Placements of(const std::vector<Placement>& list);

    Json json() const { return Json::parse(text).value(); }
    std::vector<Placement> list() const { return read(Field(json())); }
    /// Marks as damaged what an attacker reports as damaged.
    void suffer(const std::vector<Placement>& reported);

    /// How many buildings are undamaged.
    int standing = 0;
    std::string text = "[]";
};

}  // namespace zephrun::server
