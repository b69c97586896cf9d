/*
 * Draws numbers, picks and shuffles from one seeded engine, so the same seed repeats the results
 * only if the calls also come in the same order.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace zephrun::server {

/// Chance in the game's data. Never for secrets.
class Dice {
public:
    explicit Dice(uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    template <class T>
    T between(T low, T high) {
        if constexpr (std::is_integral_v<T>) {
            return std::uniform_int_distribution<T>(low, high)(engine_);
        } else {
            return std::uniform_real_distribution<T>(low, high)(engine_);
        }
    }
    bool chance(double probability) { return between(0.0, 1.0) < probability; }
    // The choices must not be empty, since the last index is the size minus one: three choices
    // give 0 to 2. The result refers into `choices`.
    const auto& pick(const auto& choices) { return choices[between<size_t>(0, std::size(choices) - 1)]; }
    void shuffle(auto& items) { std::shuffle(items.begin(), items.end(), engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace zephrun::server
