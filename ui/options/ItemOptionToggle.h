#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/options/ItemOptionElement.h"

namespace Qorv::UI {

/// The option control of an on/off option (subtitles, full screen): 1 when on, 0 when off.
///
/// Initialize [bool on, OptionType] takes the toggle of its own object (when the field is not set)
/// and switches it.
///
/// Designer fields after ItemOptionElement's: "toggle".
class ItemOptionToggle : public ItemOptionElement {
public:
    Engine::Ref<Engine::UI::Toggle> toggle;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemOptionElement::DeclareFields(v);
        QORV_FIELD(v, toggle);
    }

    void Initialize(const MessageParameters& parameters) override;
    /// 1 when on, 0 when off; 0, with an error line, without a toggle.
    float GetValue() override;
    /// On for any value but 0.
    void SetValue(float v) override;
    /// Sends OptionChanged [GetValue(), type].
    void OnValueChange() override;

protected:
    const char* ClassName() const override { return "ItemOptionToggle"; }
};

} // namespace Qorv::UI
