/*
 * Alters genuine data just enough to reach code behind the parsers. changeOne walks down a random
 * path of a JSON tree and changes what it finds at the end, while damage works on raw bytes. All
 * choices come from the fuzzer's input, so the same input repeats the same changes, and a used-up
 * input makes none.
 */
#include "fuzz/Distort.h"

#include "backend/requests/Zip.h"

namespace fuzz {

using platform::Json;

namespace {

constexpr int MostChanges = 6;

Json strangeValue(const Json& old, FuzzedDataProvider& input) {
    // The list includes both ends of the 32-bit range and, with 9.3e18, values just outside the
    // 64-bit one.
    constexpr double Numbers[] = {0,   -1,     0.5,     7,     22,    89, 90, 2147483647, -2147483648.0,
                                  4e9, 9.3e18, -9.3e18, 1e300, -1e300};
    switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0: return {};
        case 1: return input.ConsumeBool();
        case 2: return input.PickValueInArray(Numbers);
        case 3: return Json(input.PickValueInArray(Numbers)).dump();
        case 4: return old.asDouble() + input.ConsumeIntegral<int8_t>();
        case 5: return input.ConsumeRandomLengthString(80);
        case 6: return Json::array({old, old});
        case 7: return Json::object();
        default: return Json::array();
    }
}

Json changeOne(const Json& json, FuzzedDataProvider& input) {
    // A string that holds a packed object is changed on the inside and packed again. Altering its
    // characters would mostly just break the compression.
    if (const auto packed = json.isString() ? zephrun::Zip::readObject(json.asString()) : std::nullopt) {
        return zephrun::Zip::CompressToString(changeOne(*packed, input).dump());
    }
    // A plain value or an empty container ends the walk. One container in sixteen is replaced as a
    // whole.
    if (json.size() == 0 || input.ConsumeIntegralInRange(0, 15) == 15) return strangeValue(json, input);

    const size_t chosen = input.ConsumeIntegralInRange<size_t>(0, json.size() - 1);
    const bool removes = input.ConsumeIntegralInRange(0, 15) == 15;
    if (json.isObject()) {
        const auto& [key, value] = json.members()[chosen];
        Json changed = json;
        changed.set(key, changeOne(value, input));
        if (removes) changed.erase(key);
        return changed;
    }
    Json changed = Json::array();
    for (size_t i = 0; i < json.size(); ++i) {
        if (i == chosen && !removes) changed.push(changeOne(json[i], input));
        // The chosen element may also stay as it was. With the second of [a, b] chosen, the result
        // is [a, b'] or [a, b', b], and when removing, [a] or [a, b].
        if (i != chosen || input.ConsumeBool()) changed.push(json[i]);
    }
    return changed;
}

}  // namespace

Json distort(const Json& genuine, FuzzedDataProvider& input) {
    Json json = genuine;
    for (int left = input.ConsumeIntegralInRange(0, MostChanges); left > 0; --left) json = changeOne(json, input);
    return json;
}

std::string damage(std::string bytes, FuzzedDataProvider& input) {
    for (int left = input.ConsumeIntegralInRange(0, MostChanges); left > 0 && !bytes.empty(); --left) {
        const size_t place = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
        bytes[place] = input.ConsumeIntegral<char>();
        // Cutting at place 0 leaves nothing, which ends the loop before size() - 1 could wrap
        // around.
        if (input.ConsumeIntegralInRange(0, 15) == 15) bytes.resize(place);
    }
    return bytes;
}

}  // namespace fuzz
