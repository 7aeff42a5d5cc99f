#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {

class DataPermanentBonus;
class ReferenceBonusGrade;

/// The congratulation of an upgrade line's current grade: its description and picture. Payload
/// [page, DataPermanentBonus]. The exit is the template's. Nothing in the edition asks for it yet.
///
/// Designer fields after Window's: "txtUpgradeDescription", "imgUpgradeIcon".
class WindowUpgradeCongratulateTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::Text> txtUpgradeDescription;
    Engine::Ref<Engine::UI::Image> imgUpgradeIcon;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, txtUpgradeDescription);
        QORV_FIELD(v, imgUpgradeIcon);
    }

    std::string Description() const override;
    void AfterShow(const MessageParameters& parameters) override;

    DataPermanentBonus* Bonus() const { return bonus.Get(); }
    ReferenceBonusGrade* BonusGrade() const { return bonusGrade.Get(); }

private:
    Engine::Ref<DataPermanentBonus> bonus;
    Engine::Ref<ReferenceBonusGrade> bonusGrade;
};

} // namespace Qorv
