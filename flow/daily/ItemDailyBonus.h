#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/items/UIItem.h"

#include <string>

namespace Engine {
class ParticleSystem;
}

namespace Qorv {
class DataLong;
class ReferenceRewardUniversal;
}

namespace Qorv::UI {

/// One day of the daily bonus: its caption ("caption_day" and the day from 1), the amount of its
/// reward, an opened chest with the selected mark once the day is taken (its number is below the
/// player's long record dailyLongsId, the days already taken), a closed chest with the cost
/// before; the blink shows on the day whose number is that record modulo 7.
///
/// Initialize [ReferenceRewardUniversal, int day (from 0)]. ID is a number unique to the item in
/// the run; Move does nothing.
///
/// Designer fields after UIBase's: "opendChestIconPlace", "closedChestIconPlace",
/// "selectionBonusMark", "blinckPlace", "coinsGetEffect", "selectedIconPlace", "costPlace",
/// "dayCaption", "bonusAmountText", "dailyLongsId" ("longs.daily").
class ItemDailyBonus : public UIItem {
public:
    Engine::Ref<Engine::SceneObject> opendChestIconPlace;
    Engine::Ref<Engine::SceneObject> closedChestIconPlace;
    Engine::Ref<Engine::SceneObject> selectionBonusMark;
    Engine::Ref<Engine::SceneObject> blinckPlace;
    Engine::Ref<Engine::ParticleSystem> coinsGetEffect;
    Engine::Ref<Engine::SceneObject> selectedIconPlace;
    Engine::Ref<Engine::SceneObject> costPlace;
    Engine::Ref<Engine::UI::Text> dayCaption;
    Engine::Ref<Engine::UI::Text> bonusAmountText;
    std::string dailyLongsId = "longs.daily";

    ItemDailyBonus();

    void DeclareFields(Engine::FieldVisitor& v);

    void Move(int index) override;
    void Initialize(const MessageParameters& parameters) override;
    /// The item's number is its own, unique in the run: setting it does nothing.
    void SetID(int value) override;
    UIItemType ItemType() const override { return UIItemType::ItemDailyBonus; }

    /// Shows the day (see the class); without a reward only the record is bound.
    void UpdateData();
    /// Shows the day as taken: opened chest and mark on, closed chest, cost and blink off, the
    /// coins effect played. Also Select.
    void OnItemClick();
    void Select() { OnItemClick(); }

    ReferenceRewardUniversal* Reward() const { return dataBonus.Get(); }
    int DayNumber() const { return dayNumber; }
    /// Whether the day shows as taken.
    bool Taken() const { return taken; }

private:
    static void Show(const Engine::Ref<Engine::SceneObject>& object, bool show);

    Engine::Ref<ReferenceRewardUniversal> dataBonus;
    Engine::Ref<DataLong> dailyCurrent;
    int dayNumber = 0;
    bool taken = false;
};

} // namespace Qorv::UI
