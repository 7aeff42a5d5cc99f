/*
 * Routes random draws through one replaceable source pointer that starts at a default generator
 * built on first use. Random forwards to whatever source is installed, while Seed reaches only the
 * default one, so an installed replacement keeps its own sequence. Value is a float Range over 0
 * to 1 and follows the same source.
 */
#include "engine/Random.h"

#include "engine/IRandomSource.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Engine {

namespace {

class DefaultRandom final : public IRandomSource {
public:
    DefaultRandom() {
        std::random_device device;
        const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device() ^
                              static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        engine.seed(seed);
    }

    int Range(int min, int max) override {
        if (max <= min) return min;
        // The distribution includes both ends, hence max minus 1: Range(0, 3) draws 0, 1 or 2.
        std::uniform_int_distribution<int64_t> pick(min, static_cast<int64_t>(max) - 1);
        return static_cast<int>(pick(engine));
    }

    float Range(float min, float max) override {
        if (max < min) std::swap(min, max);
        if (!(min < max)) return min; // equal ends, or NaN
        // One of 2^24 + 1 evenly spaced points of [0, 1]: both ends can come out, as fine as a
        // float's 24-bit mantissa resolves.
        constexpr uint32_t steps = 1u << 24;
        std::uniform_int_distribution<uint32_t> pick(0, steps);
        const double u = static_cast<double>(pick(engine)) / steps;
        // Computed in double because max - min can overflow a float; with min 2, max 6 and a pick
        // of 2^23, u is 0.5 and the value 4.
        const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * u;
        // Clamping keeps rounding from carrying the result past an end.
        return std::clamp(static_cast<float>(value), min, max);
    }

    void Seed(uint64_t seed) { engine.seed(seed); }

private:
    std::mt19937_64 engine;
};

DefaultRandom& DefaultSource() {
    static DefaultRandom source;
    return source;
}

IRandomSource*& RandomSource() {
    static IRandomSource* source = &DefaultSource();
    return source;
}

} // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return RandomSource()->Range(min, max);
}

float Random::Range(float min, float max) { return RandomSource()->Range(min, max); }

float Random::Value() { return Range(0.0f, 1.0f); }

IRandomSource* Random::SetSource(IRandomSource* source) {
    IRandomSource* previous = RandomSource();
    RandomSource() = source ? source : &DefaultSource();
    return previous;
}

void Random::Seed(uint64_t seed) { DefaultSource().Seed(seed); }

} // namespace Engine
