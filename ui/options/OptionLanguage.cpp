/*
 * Keeps the language option and the localization service in step. A stored or picked choice goes
 * from the option to the service; without a stored one, the service's language goes into the
 * option at the start. Both services are looked up at each use, since either may be absent.
 * Messages only trigger ApplyChosen, which reads the option itself, so the option must hold its
 * new value before the message is sent.
 */
#include "ui/options/OptionLanguage.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IOptions.h"
#include "core/registry/StaticType.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "ui/localization/Localization.h"
#include "ui/options/OptionEntity.h"
#include "ui/options/Options.h"

#include <algorithm>

namespace Qorv::UI {

namespace {

Options* OptionsService() {
    return ExtensionsBase::Exists(Qorv::StaticType::Options) ? ExtensionsBase::Instance<Options>(Qorv::StaticType::Options)
                                                             : nullptr;
}

Localization* LocalizationService() {
    return ExtensionsBase::Exists(Qorv::StaticType::Localization)
               ? ExtensionsBase::Instance<Localization>(Qorv::StaticType::Localization)
               : nullptr;
}

} // namespace

std::string OptionLanguage::Description() const { return "[OptionLanguage] " + Name(); }

IOptionEntity* OptionLanguage::Option() const {
    Options* options = OptionsService();
    return options ? options->Find(OptionType::Language) : nullptr;
}

void OptionLanguage::OnStarted() {
    // Comes before the early returns, so later picks are heard even when a service is missing at
    // this moment.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    IOptionEntity* option = Option();
    Localization* localization = LocalizationService();
    if (!option || !localization) return;
    // Another implementation of IOptionEntity fails this cast and is treated as having no stored
    // choice.
    const auto* entity = dynamic_cast<OptionEntity*>(option);
    if (entity && entity->LoadedFromStore()) {
        ApplyChosen();
        return;
    }
    // No stored choice: the option shows the language in use.
    const std::vector<OptionChoice>& choices = option->Values();
    const std::string current = ToString(localization->language);
    const auto found = std::find(choices.begin(), choices.end(), OptionChoice(current));
    if (found == choices.end()) return;
    Clamper value = option->Value();
    // The position in the list is the option's number: a language found third becomes 2. The range
    // is kept from the copied value.
    value.current = static_cast<float>(found - choices.begin());
    option->SetValue(value);
}

void OptionLanguage::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void OptionLanguage::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    switch (message) {
    // OptionSet follows the options service's own change of the value, whoever heard the edit first.
    case Qorv::Message::OptionSet:
    case Qorv::Message::OptionApply:
        // Passes over the OptionSet with group Empty that Options sends at its start and when the
        // settings open, and edits of other Game options, whose map does not hold the language.
        if (Get<OptionsGroupType>(parameters, 0) == OptionsGroupType::Game &&
            Get<OptionMap>(parameters, 0).count(OptionType::Language))
            ApplyChosen();
        break;
    default:
        break;
    }
}

std::optional<SystemLanguage> OptionLanguage::Chosen() const {
    IOptionEntity* option = Option();
    if (!option) return std::nullopt;
    // GetValue resolves the index to the language's name. With an empty list it returns a number
    // instead, which ends as nullopt below.
    const OptionValue value = option->GetValue();
    const auto* name = std::get_if<std::string>(&value);
    if (!name) return std::nullopt;
    return Engine::EnumNames<SystemLanguage>::Parse(*name);
}

void OptionLanguage::ApplyChosen() {
    Localization* localization = LocalizationService();
    if (!localization) return;
    const std::optional<SystemLanguage> chosen = Chosen();
    if (!chosen) {
        Engine::Log::Warning(Description() + ": the language option names no language; the language stays", this);
        return;
    }
    // A pick arrives as OptionSet and again as OptionApply when the page is confirmed; this test
    // keeps the second from switching and translating again.
    if (*chosen != localization->language) localization->SetSystemLanguage(*chosen);
}

} // namespace Qorv::UI
