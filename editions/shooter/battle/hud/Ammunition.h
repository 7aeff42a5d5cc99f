#pragma once

#include "core/bus/ISubscriber.h"
#include "core/contracts/IUnit.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Qorv {
class Settings;
}

namespace Qorv::UI {

/// The ammunition counter of the battle screen: "cage/ammunition" of the weapon that last reported.
/// When it starts, and each time it shows again (a new battle has a new game manager), it listens
/// to the game manager and to the weapons of the unit the player drives (through the unit, and to
/// each weapon behaviour under the unit's object, as a unit's walker passes nobody on) and shows
/// the magazine of the weapon in hand; each Message::Choose [unit] adds the weapons of the newly
/// chosen unit. Message::UpdateAmmo [Settings*] from a weapon shows its current Cage and
/// Ammunition. The subscriptions stay for the counter's life (the senders drop it once it is
/// destroyed).
///
/// Designer field: "shells".
class Ammunition : public SceneBehaviourBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> shells;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, shells); }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnEnabled() override;
    void OnStarted() override;

private:
    // Listens to the game manager of the battle and to its driven unit's weapons.
    void Join();
    // Subscribes to the unit's weapons and shows the one in hand (nothing for nullptr).
    void Listen(IUnit* unit);
    void Show(const Settings& settings);
};

} // namespace Qorv::UI
