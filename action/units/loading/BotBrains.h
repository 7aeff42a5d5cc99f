#pragma once

#include "action/units/contracts/IAI.h"
#include "engine/Component.h"

#include <functional>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// How the unit loaders make a bot's brain. The brain belongs to the bots layer, which installs
/// its maker when it registers its components; the maker binds a new brain to the unit and lets
/// the unit's bot settings pick their way. Without a maker a bot is built without a brain (an
/// error line) and stands still.
class BotBrains {
public:
    using Maker = std::function<std::unique_ptr<IAI>(Engine::SceneObject& unit)>;

    /// Replaces the maker (an empty function removes it).
    static void SetMaker(Maker maker);
    static bool HasMaker();
    /// A new brain for the unit, owned by a BotBrainHolder on it and set as the AI of the unit's
    /// controller; nullptr (with an error line naming context) without a maker, a unit or a
    /// controller, or when the maker made none.
    static IAI* Attach(Engine::SceneObject* unit, const Engine::Object* context);
};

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
