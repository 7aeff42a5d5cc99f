#pragma once

#include "data/settings/SettingName.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace Qorv {

class DataBonusSummary;

/// The boost badge: shown exactly while the multiplier of its setting is above 1, as "x" and the
/// multiplier to two decimal places ("x2", "x1.5"). It follows the bonus summary of settingName
/// from its start; without the summary service or that summary it stays as the scene has it.
///
/// Designer fields after UIBase's: "value" (the text), "settingName" (Speed).
class PanelBuff : public UI::UIBase {
public:
    Engine::Ref<Engine::UI::Text> value;
    SettingName settingName = SettingName::Speed;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, value);
        QORV_FIELD(v, settingName);
    }

    /// Shows or hides the badge's own object by the multiplier and writes it.
    void UpdateInfo();
    /// The summary followed, or nullptr.
    DataBonusSummary* Summary() const { return summary.Get(); }

protected:
    void OnStarted() override;

private:
    Engine::Ref<DataBonusSummary> summary;
    Engine::Connection changes;
};

} // namespace Qorv
