#pragma once

#include "editions/followers/shop/ColorSet.h"
#include "editions/followers/shop/ColorSets.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/items/UIItem.h"

#include <vector>

namespace Qorv::UI {
class ItemPriceView;
}

namespace Qorv::MABBEX {

class DataObjectMabbex;

/// One skin (or leader effect) of the shop's list: its icon, the lock while it is not available,
/// the check mark while it is the current one, the colours of its kind's set and, while it can
/// only be bought, its price. Switching its toggle on sends Message::ItemClick [object, the
/// ReferenceType of its record] to the page router. It follows the object's change event.
/// Initialize [object, toggle group].
///
/// Designer fields after UIBase's: "skinIcon", "lockedBG", "shoreImagePlacer" (both may be
/// absent), "usedSkinCheckIcon", "skinToggle", "colors", "back", "gradient" (both may be absent),
/// "pricePlacement".
class ItemObjectMabbex : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> skinIcon;
    Engine::Ref<Engine::SceneObject> lockedBG;
    Engine::Ref<Engine::SceneObject> shoreImagePlacer;
    Engine::Ref<Engine::SceneObject> usedSkinCheckIcon;
    Engine::Ref<Engine::UI::Toggle> skinToggle;
    std::vector<ColorSet> colors;
    Engine::Ref<Engine::UI::Image> back;
    Engine::Ref<Engine::UI::Image> gradient;
    Engine::Ref<Engine::SceneObject> pricePlacement;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, skinIcon);
        QORV_FIELD(v, lockedBG);
        QORV_FIELD(v, shoreImagePlacer);
        QORV_FIELD(v, usedSkinCheckIcon);
        QORV_FIELD(v, skinToggle);
        QORV_FIELD(v, colors);
        QORV_FIELD(v, back);
        QORV_FIELD(v, gradient);
        QORV_FIELD(v, pricePlacement);
    }

    ItemObjectMabbex();
    UIItemType ItemType() const override { return UIItemType::ItemObject; }
    /// A number of its own, unique in the run; setting it does nothing.
    int ID() const override { return number; }
    void SetID(int) override {}
    void Move(int) override {}
    void DestroySelf() override;
    void Initialize(const MessageParameters& parameters) override;

    /// With the toggle on: Message::ItemClick [object, its record's ReferenceType] to the router.
    void OnItemClick();
    /// Switches the toggle on and runs OnItemClick.
    void Select();
    /// Shows the object's state (see the class); nothing without an object.
    void UpdateData();

    DataObjectMabbex* DataObject() const { return dataObject.Get(); }
    UI::ItemPriceView* Price() const;

protected:
    void OnCreated() override;

private:
    Engine::Ref<DataObjectMabbex> dataObject;
    Engine::Connection objectWatch;
    Engine::Ref<UI::ItemPriceView> itemPrice;
    ColorSets colorSets;
    int number = 0;
};

} // namespace Qorv::MABBEX
