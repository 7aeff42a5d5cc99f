#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Qorv {

class IPrice;

/// A sector of the roulette's wheel: the amount text of its reward and the reward's picture.
/// Initialize [IPrice]: the object is named "ItemSpin[" + the price's id + "]", the payer is the
/// profile service, priceText = the translation of the price's amount text, valutaIcon = the
/// picture at the price's icon when it loads. Move does nothing.
///
/// Designer fields after UIBase's: "priceText", "valutaIcon".
class ItemSpinTessarks : public UI::UIItem {
public:
    Engine::Ref<Engine::UI::Text> priceText;
    Engine::Ref<Engine::UI::Image> valutaIcon;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, priceText);
        QORV_FIELD(v, valutaIcon);
    }

    void Move(int index) override { (void)index; }
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemSpin; }

    /// Replaces the amount text.
    void SetValue(const std::string& text);

    /// The sector's reward, or nullptr once it is gone.
    IPrice* Price() const;
    const std::string& IconPath() const { return iconPath; }

private:
    // The reward is a designer record: held weakly, read as absent once it is gone.
    Engine::Ref<IPrice> price;
    std::string iconPath;
};

} // namespace Qorv
