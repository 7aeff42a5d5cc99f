#pragma once

#include "core/types/StatisticParameter.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "editions/shooter/battle/ResultRowBase.h"

#include <string>

namespace Qorv::UI {

/// A statistic row of the result window: the designer names its `parameter`; Set shows the
/// parameter's name in upper case and the value text.
///
/// Designer fields after UIBase's: "parameter", "id", "label", "value".
class ItemResult : public ResultRowBase {
public:
    StatisticParameter parameter = StatisticParameter::None;
    int id = 0;
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Text> value;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, parameter);
        QORV_FIELD(v, id);
        QORV_FIELD(v, label);
        QORV_FIELD(v, value);
    }

    void Set(const std::string& text);
    void Initialize(const MessageParameters&) override {}
    int ID() const override { return id; }
    void SetID(int v) override { id = v; }
    UIItemType ItemType() const override { return UIItemType::ItemResult; }
};

} // namespace Qorv::UI
