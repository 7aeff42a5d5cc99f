#pragma once

#include "core/bus/ISender.h"
#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/SubscriberSender.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

class DataPermanentBonus;

/// An upgrade line's icon in the career window (item kind ItemEquipmentIcon): the picture of the
/// line's current grade, or emptySprite without a line. A press opens the ship shop's upgrades tab
/// (SetPage [Shop, 1] to its subscribers, the UI service from its start on).
///
/// Initialize [DataPermanentBonus (may be none), int id].
///
/// Designer fields after UIBase's: "icon", "button", "emptySprite" (a picture path).
class ItemEquipmentTessarks : public UI::UIBase, public UI::IUIItem, public UI::SubscriberSender {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Button> button;
    std::string emptySprite;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, button);
        QORV_FIELD(v, emptySprite);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemEquipmentIcon; }
    /// "ItemEquipmentIcon" followed by the id; writing it does nothing.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}

    /// The button follows whether a line is bound; the picture the line's current grade.
    void Refresh();
    /// The line shown, or nullptr.
    DataPermanentBonus* Line() const { return bonusData.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<DataPermanentBonus> bonusData;
    Engine::Connection lineChanges;
    int id = -1;
};

} // namespace Qorv
