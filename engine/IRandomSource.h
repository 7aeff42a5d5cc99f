#pragma once

namespace Engine {

/// Source of randomness. Replaceable so tests can script it.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    /// Integer in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    /// Float in [min, max], both ends possible.
    virtual float Range(float min, float max) = 0;
};

} // namespace Engine
