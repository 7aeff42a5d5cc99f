#pragma once

#include "core/contracts/IEntity.h"
#include "core/contracts/IOptions.h"
#include "core/types/OptionType.h"
#include "data/settings/Clamper.h"
#include "engine/Ref.h"
#include "ui/options/DisplayResolution.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Qorv::UI {

class IOptionEntity;

/// One named choice of an option: a text (a language, a quality level, the about text) or a
/// screen resolution.
using OptionChoice = std::variant<std::string, DisplayResolution>;
/// What an option's GetValue gives: the choice its value names, or the number itself.
using OptionValue = std::variant<float, std::string, DisplayResolution>;
/// Options by type, as the messages of the options service carry them. The handles are weak: an
/// option that is gone reads as empty.
using OptionMap = std::map<OptionType, Engine::Ref<IOptionEntity>>;
/// Options in load order (Message::SettingsInit).
using OptionList = std::vector<Engine::Ref<IOptionEntity>>;

/// The text a control shows for a choice: the text itself, or "1920 x 1080 @ 60Hz".
std::string ChoiceText(const OptionChoice& choice);

/// One player option (a designer asset): its identity, its tab, its choices and its live value.
class IOptionEntity : public IEntity {
public:
    ~IOptionEntity() override = default;

    /// Fills the option in code: id, type, group and choices, and the given value or (0, 0, 0)
    /// when none is given; marks it changed.
    virtual void NewOption(int32_t id, OptionType type, OptionsGroupType group, std::vector<OptionChoice> values,
                           std::optional<Clamper> value) = 0;
    /// Sets the value's range (and the choices) from the option's type; the value becomes 0.
    virtual void FillValues() = 0;
    /// Reads the value from the stored settings: the designer default on a first start or when
    /// nothing (or nothing usable) is stored.
    virtual void Load() = 0;
    /// Writes the value into the stored settings.
    virtual void Save() = 0;
    /// Set whenever the value is replaced or written through the options service.
    virtual bool IsChanged() const = 0;
    virtual void SetIsChanged(bool value) = 0;
    virtual OptionsGroupType GroupType() const = 0;
    /// Text key of the option's title.
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& value) = 0;
    /// The choice the value names when the option has choices (the value held to its range
    /// first); else the value, held to its range (written back), as a number.
    virtual OptionValue GetValue() = 0;
    virtual OptionType Type() const = 0;
    virtual void SetType(OptionType value) = 0;
    /// The choices; empty for an option of plain numbers.
    virtual const std::vector<OptionChoice>& Values() const = 0;
    virtual void SetValues(std::vector<OptionChoice> value) = 0;
    /// The live value: its current number is the option's value.
    virtual const Clamper& Value() const = 0;
    /// Replaces the live value and marks the option changed.
    virtual void SetValue(const Clamper& value) = 0;
};

} // namespace Qorv::UI
