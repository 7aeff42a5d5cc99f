#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

namespace Qorv {

class DataQuest;
class ReferenceQuestGrade;

/// One award of the rating quest in the career window (item kind ItemAwardIcon): the grade's icon
/// while the quest is completed, else its inactive icon. It follows the quest record.
///
/// Initialize [DataQuest, ReferenceQuestGrade, int id].
///
/// Designer fields after UIBase's: "icon", "backImage", "awardType" (0 none, 1, 2; no behaviour).
class ItemAwardTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> backImage;
    int awardType = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, backImage);
        QORV_FIELD(v, awardType);
    }

    void Initialize(const MessageParameters& parameters) override;
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemAwardIcon; }

    void Refresh();
    /// The grade shown, or nullptr.
    ReferenceQuestGrade* Grade() const { return refQuest.Get(); }

private:
    Engine::Ref<DataQuest> dataQuest;
    Engine::Ref<ReferenceQuestGrade> refQuest;
    Engine::Connection questChanges;
    int id = -1;
};

} // namespace Qorv
