/*
 * Draws from one 64-bit Mersenne Twister, started from random_device until seed replaces its
 * state.
 */
#include "platform/data/Random.h"

#include <random>

namespace platform::Random {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

}  // namespace

void seed(uint64_t value) {
    generator().seed(value);
}

int integer(int from, int below) {
    return below <= from ? from : std::uniform_int_distribution(from, below - 1)(generator());
}

float real(float from, float to) {
    constexpr int Bits = 24;
    // The top 24 bits fit a float exactly; 0 gives from and 16777215 gives to.
    return from + (to - from) * static_cast<float>(generator()() >> (64 - Bits)) / ((1 << Bits) - 1);
}

}  // namespace platform::Random
