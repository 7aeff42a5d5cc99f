#pragma once

#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/contracts/ImpactType.h"

#include <string>

namespace Qorv {

class Settings;

/// A pick-up's settings record. Members in slot order.
class IPickUpSettings {
public:
    virtual ~IPickUpSettings() = default;

    virtual std::string Name() const = 0;
    virtual ImpactType Type() const = 0;
    virtual BuffInteractorType InteractorType() const = 0;
    virtual Qorv::Settings* Settings() = 0;
};

} // namespace Qorv
