#pragma once

#include <cstdint>

namespace Engine {

class IRandomSource;

/// The one random source of the process.
class Random {
public:
    /// Integer in [min, max); gives min when max <= min.
    static int Range(int min, int max);
    /// Float in [min, max], both ends possible.
    static float Range(float min, float max);
    /// Float in [0, 1].
    static float Value();
    /// Replaces the source (nullptr restores the default generator); returns the previous one
    /// (the default generator's own object when that was in use).
    static IRandomSource* SetSource(IRandomSource* source);
    /// Reseeds the default generator.
    static void Seed(uint64_t seed);
};

} // namespace Engine
