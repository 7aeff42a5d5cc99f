#pragma once

#include <string>

namespace Engine {
class AnimatorController;
}

namespace Qorv {

class Settings;

/// A weapon's record. Members in slot order.
class IWeaponData {
public:
    virtual ~IWeaponData() = default;

    virtual int Id() const = 0;
    virtual std::string Name() const = 0;
    /// The hands' animation controller asset, or nullptr.
    virtual Engine::AnimatorController* AnimatorController() const = 0;
    /// The weapon's numbers.
    virtual Qorv::Settings* Settings() = 0;
    /// The icon picture's path.
    virtual std::string IconSprite() const = 0;
};

} // namespace Qorv
