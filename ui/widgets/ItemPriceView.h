#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"
#include "ui/widgets/PriceViewOption.h"

#include <string>
#include <vector>

namespace Qorv {
class IPrice;
}

namespace Qorv::UI {

/// Shows one price (or reward): the amount with its resource icon, and a caption. One class serves
/// every price-view template; the kind it reports is the designer field itemType.
///
/// The amount goes to textRight and the caption to textLeft, or the other way round with
/// reverseTextPositions. The amount is the price's amount text, or the translation of its right
/// text used as a format whose {0} is that amount text; the caption is the translation of the
/// price's left text. A label shows only with a text, and both take the price's colour. A back
/// shows behind a text only (never as an empty cell), unless option hides it. A picture that cannot be loaded keeps the one the image has.
///
/// Initialize [IPrice, bool reverseTextPositions (false), list of PriceViewOption (empty)]. The
/// view does not follow the price: owners call UpdateItem again when it changes.
///
/// Designer fields after UIBase's: "id" (0), "textRight", "textLeft" (labels),
/// "reverseTextPositions" (false), "valutaIcon" (image), "itemType" (ItemPriceView),
/// "textRightBack", "textLeftBack" (objects), "iconByDefault" (empty), "imageIconBG" (image),
/// "option" (list of PriceViewOption).
class ItemPriceView : public UIItem {
public:
    using PriceViewOption = Qorv::UI::PriceViewOption;

    Engine::Ref<Engine::UI::Text> textRight;
    Engine::Ref<Engine::UI::Text> textLeft;
    bool reverseTextPositions = false;
    Engine::Ref<Engine::UI::Image> valutaIcon;
    UIItemType itemType = UIItemType::ItemPriceView;
    Engine::Ref<Engine::SceneObject> textRightBack;
    Engine::Ref<Engine::SceneObject> textLeftBack;
    /// Picture path used when the price gives no icon.
    std::string iconByDefault;
    Engine::Ref<Engine::UI::Image> imageIconBG;
    /// The icon path last taken from the price.
    std::string iconPath;
    std::vector<PriceViewOption> option;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, textRight);
        QORV_FIELD(v, textLeft);
        QORV_FIELD(v, reverseTextPositions);
        QORV_FIELD(v, valutaIcon);
        QORV_FIELD(v, itemType);
        QORV_FIELD(v, textRightBack);
        QORV_FIELD(v, textLeftBack);
        QORV_FIELD(v, iconByDefault);
        QORV_FIELD(v, imageIconBG);
        QORV_FIELD(v, option);
    }

    /// The price last shown while it lives (a price that is not an engine object is shown but not
    /// kept), or nullptr.
    IPrice* Price() const { return price.Get(); }

    /// Not supported: logs an error and does nothing.
    void Move(int index) override;
    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return itemType; }

    /// Shows newPrice; without one it logs an error and keeps what it shows.
    void UpdateItem(IPrice* newPrice);
    /// textRight shows text (owners put their own amount there).
    void SetValue(const std::string& text);

private:
    /// Shows value in label (active only with a text); the back is shown unless value is empty
    /// or "0". Nothing without a label.
    static void SetText(Engine::UI::Text* label, Engine::SceneObject* back, const std::string& value);
    bool HasOption(PriceViewOption value) const;

    Engine::Ref<IPrice> price;
};

} // namespace Qorv::UI
