#pragma once

#include "action/units/contracts/IAI.h"
#include "engine/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// How the unit loaders make a bot's brain: by default the action core's brain (BOTS::AI) bound
/// to the unit; an edition (or a test) installs a maker of its own brains. Each new brain is held
/// by the unit and set as its controller's AI; the loaders' bots are also sent on a random way.
class BotBrains {
public:
    using Maker = std::function<std::unique_ptr<IAI>(Engine::SceneObject& unit)>;

    /// Replaces the maker (an empty function puts the action core's brain back).
    static void SetMaker(Maker maker);
    /// A new brain for the unit, owned by a BotBrainHolder on it and set as the AI of the unit's
    /// controller; nullptr (with an error line naming context) without a unit or a controller, or
    /// when the maker made none.
    static IAI* Attach(Engine::SceneObject* unit, const Engine::Object* context);
    /// As Attach, then the unit's bot settings (found or added) pick a random way for the brain to
    /// patrol, as the unit loaders do for every bot they make.
    static IAI* AttachOnRandomWay(Engine::SceneObject* unit, const Engine::Object* context);
};

} // namespace Qorv
