#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/text/SystemLanguage.h"
#include "engine/Object.h"
#include "core/components/SceneBehaviourBase.h"

#include <optional>
#include <string>

namespace Qorv::UI {

class IOptionEntity;

/// Puts the language option of the options service into effect: the localization service
/// switches to the chosen language (and translates every label again) when the player picks one
/// (OptionSet [Game, options], sent once the options service took the pick) and when the options are applied (OptionApply [Game, options], the
/// OK and cancel of the settings page), so a cancelled pick is taken back.
///
/// When it starts (after the options service, on the same object or later) a stored choice is
/// put into effect; without one (a first start) the option takes the language the localization
/// service chose from the device, so the settings show it and the device's language stays.
class OptionLanguage : public SceneBehaviourBase, public virtual ISubscriber {
public:
    /// "[OptionLanguage] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The language the option names, or nullopt without the option or a named choice.
    std::optional<SystemLanguage> Chosen() const;
    /// Switches the localization service to the chosen language when it is another.
    void ApplyChosen();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    IOptionEntity* Option() const;
};

} // namespace Qorv::UI
