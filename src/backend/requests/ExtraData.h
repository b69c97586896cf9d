#pragma once

#include <initializer_list>

#include "core/base/Runtime.h"

namespace zephrun {

/// What travels with one request to its body and back to its reply's handler, in the order of entry:
/// `ExtraData{{"Coins", 500}, {"BuildingType", type}, {"positions", screenPoint}}`.
class ExtraData {
public:
    /// A value, or else a screen point.
    struct Entry {
        Entry(std::string_view key, Json value) : key(key), value(std::move(value)) {}
        Entry(std::string_view key, Vec2 point) : key(key), point(point) {}

        std::string key;
        Json value;
        Vec2 point{0};
    };

    ExtraData() = default;
    ExtraData(std::initializer_list<Entry> entries) : extraData(entries) {}

    std::vector<Entry> extraData;

    bool has(std::string_view key) const { return find(key); }
    /// Null when there is none.
    Json operator[](std::string_view key) const { return has(key) ? find(key)->value : Json(); }
    Vec2 point(std::string_view key) const { return has(key) ? find(key)->point : Vec2(0); }

private:
    const Entry* find(std::string_view key) const {
        const auto found = std::ranges::find(extraData, key, &Entry::key);
        return found == extraData.end() ? nullptr : &*found;
    }
};

}  // namespace zephrun
