#pragma once

#include "data/settings/Clamper.h"
#include "data/reference/Reference.h"
#include "data/settings/SettingName.h"

#include <memory>
#include <string>

namespace Qorv {

/// A named bounded value of a designer parameter set. Its Clamper is shared: the set that holds
/// the setting (Settings) keeps and changes that very object.
/// Designer fields and JSON keys after the base's: "settingName", "value".
class Setting : public Reference {
public:
    Setting() = default;
    /// Holds value itself (a missing value becomes a Clamper of zeros).
    Setting(SettingName name, std::shared_ptr<Clamper> value);

    /// Always Settings (9).
    Qorv::ReferenceType Type() const override { return ReferenceType::Settings; }
    /// The base keys, then "settingName" (a whole number) and "value" (the Clamper's dictionary).
    Engine::ValueDict Serialize() const override;
    /// The base keys, "settingName" and a new Clamper from "value"; then the id becomes "settings."
    /// followed by the setting's name. A null dictionary reads nothing.
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

    /// value.current x 100 rounded to one decimal place (halves to even), as a float's text.
    std::string ToPercent() const;

    SettingName settingName = SettingName::None;
    std::shared_ptr<Clamper> value = std::make_shared<Clamper>();
};

} // namespace Qorv
