#pragma once

namespace Qorv {

/// An object that fades when it stands between the camera and its target (marker).
class IAlphaTweener {
public:
    virtual ~IAlphaTweener() = default;
};

} // namespace Qorv
