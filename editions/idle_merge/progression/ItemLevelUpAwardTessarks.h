#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

class ReferencePrice;

/// One reward of a new rank in the level-up window (item kind ItemLevelUpAward): its picture, its
/// caption, and its amount: a resource's in amountText, a board slot's or lane's as "+n" in
/// specialAmountPlace; an amount of 0 reads as the translation of "none".
///
/// Initialize [ReferencePrice]. Move does nothing.
///
/// Designer fields after UIBase's: "icon", "backImage", "amountText", "awardNameText",
/// "specialAmountPlace", "specialAmountText", "backImagePath" ("UI/Textures/Units/ship001.png"),
/// "id" (-1).
class ItemLevelUpAwardTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::UI::Text> amountText;
    Engine::Ref<Engine::UI::Text> awardNameText;
    Engine::Ref<Engine::SceneObject> specialAmountPlace;
    Engine::Ref<Engine::UI::Text> specialAmountText;
    std::string backImagePath = "UI/Textures/Units/ship001.png";
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, backImage);
        QORV_FIELD(v, amountText);
        QORV_FIELD(v, awardNameText);
        QORV_FIELD(v, specialAmountPlace);
        QORV_FIELD(v, specialAmountText);
        QORV_FIELD(v, backImagePath);
        QORV_FIELD(v, id);
    }

    ReferencePrice* Price() const { return price.Get(); }
    const std::string& IconPath() const { return iconPath; }

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemLevelUpAward; }

private:
    Engine::Ref<ReferencePrice> price;
    std::string iconPath;
};

} // namespace Qorv
