#pragma once

#include "core/bus/ISubscriber.h"
#include "data/settings/SettingName.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// One unit parameter of the hangar as a bar with numbers: Message::ParameterChanged [setting,
/// current, maximum] of its setting shows both rounded down (the current with the setting's unit
/// suffix) and fills current / maximum of the bar. The caption of the Cage bar names the selected
/// weapon of the slot a WeaponUsed names; on ToBattle it names the selected primary weapon ("Weapon"
/// when none is selected). Missing elements are skipped.
///
/// Designer fields after UIBase's: "setting", "key", "valueCurrent", "valueMax", "filler".
class PlayerParameter : public UIBase, public ISubscriber {
public:
    SettingName setting = SettingName::None;
    Engine::Ref<Engine::UI::Text> key;
    Engine::Ref<Engine::UI::Text> valueCurrent;
    Engine::Ref<Engine::UI::Text> valueMax;
    Engine::Ref<Engine::UI::Image> filler;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, setting);
        QORV_FIELD(v, key);
        QORV_FIELD(v, valueCurrent);
        QORV_FIELD(v, valueMax);
        QORV_FIELD(v, filler);
    }

    std::string Description() const override { return Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowWeaponName(bool primary);
};

} // namespace Qorv::UI
