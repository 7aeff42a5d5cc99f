#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {

class DataQuest;
class ReferenceQuestGrade;

/// One quest of the quests window (item kind ItemQuestView): its text, its progress towards the
/// current grade's goal and the grade's reward; a claim button instead of the bar once the grade
/// is completed. The row follows its quest record and hides once the quest is collected for good.
///
/// Initialize [DataQuest]. A claim pays the grade that was on the row when it was tapped, once:
/// a second tap during the press, or a record that moved on meanwhile, pays nothing.
///
/// Designer fields after UIBase's: "txtDescription", "txtProgress", "sliderProgress",
/// "rewardPricePlacer", "btnClaim", "btnClaimText", "soundClaim" (7), "id" (-1).
class ItemQuestTessarks : public UI::UIBase, public UI::IUIItem {
public:
    Engine::Ref<Engine::UI::Text> txtDescription;
    Engine::Ref<Engine::UI::Text> txtProgress;
    Engine::Ref<Engine::UI::Slider> sliderProgress;
    Engine::Ref<Engine::SceneObject> rewardPricePlacer;
    Engine::Ref<Engine::UI::Button> btnClaim;
    Engine::Ref<Engine::UI::Text> btnClaimText;
    int soundClaim = 7;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, txtDescription);
        QORV_FIELD(v, txtProgress);
        QORV_FIELD(v, sliderProgress);
        QORV_FIELD(v, rewardPricePlacer);
        QORV_FIELD(v, btnClaim);
        QORV_FIELD(v, btnClaimText);
        QORV_FIELD(v, soundClaim);
        QORV_FIELD(v, id);
    }

    // IUIItem
    /// Takes the quest record (the first DataQuest), follows its changes and refreshes.
    void Initialize(const MessageParameters& parameters) override;
    /// Rows keep their order: nothing.
    void Move(int) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemQuestView; }

    /// Redraws the row from its record (nothing without one).
    void Refresh();
    /// Collects the completed grade of level gradeLevel: pays it, plays soundClaim and asks for
    /// the price congratulation [CongratulatePrice, Quests, the reward paid]. Nothing unless the
    /// record is still Completed at that grade.
    void Claim(int64_t gradeLevel);

    /// The record shown, or nullptr.
    DataQuest* Quest() const { return quest.Get(); }
    /// The progress text "P/goal" for an amount and a goal (P: the amount itself when lower is
    /// better, else the smaller of the two), numbers in their plain form.
    static std::string ProgressText(double amount, double goal, bool lowerBetter);
    /// amount / goal held to [0, 1]; 0 for a goal of 0 or less.
    static float Progress(double amount, double goal);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Ref<DataQuest> quest;
    Engine::Connection questChanges;
    Engine::Ref<UI::IUIItem> priceViewVerticalItem;
};

} // namespace Qorv
