#pragma once

#include "action/units/contracts/IAI.h"
#include "engine/Behaviour.h"

#include <memory>

namespace Qorv {

/// Keeps the brain the loaders made for its unit; the brain goes with the unit or with the next
/// brain handed to the holder.
class BotBrainHolder : public Engine::Behaviour {
public:
    IAI* Brain() const { return brain.get(); }
    void Hold(std::unique_ptr<IAI> value) { brain = std::move(value); }

private:
    std::unique_ptr<IAI> brain;
};

} // namespace Qorv
