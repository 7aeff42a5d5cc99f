#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/options/ItemOptionElement.h"

namespace Qorv::UI {

/// The option control that only shows a text (the About option). Its value is always 0.
///
/// Initialize [std::string text, OptionType]: the first text under the text box (its own object
/// when the field is not set) shows the text translated (a text that is no key shows as given), and
/// translated again at a language change.
///
/// Designer fields after ItemOptionElement's: "textBox".
class ItemOptionTextbox : public ItemOptionElement {
public:
    Engine::Ref<Engine::SceneObject> textBox;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemOptionElement::DeclareFields(v);
        QORV_FIELD(v, textBox);
    }

    void Initialize(const MessageParameters& parameters) override;
    float GetValue() override { return 0.0f; }
    void SetValue(float) override {}
    /// Sends OptionChanged [0, type].
    void OnValueChange() override;

protected:
    const char* ClassName() const override { return "ItemOptionTextbox"; }
};

} // namespace Qorv::UI
