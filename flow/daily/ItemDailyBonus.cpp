/*
 * Draws one day of the daily bonus from two inputs: the reward and day number handed to
 * Initialize, and the player's count of taken days. UpdateData compares the two and switches the
 * chest, mark, cost and blink objects; it can be run again whenever the count may have moved.
 * OnItemClick skips the comparison and puts the same objects straight into the taken state.
 * Neither pays a reward or writes the record.
 */
#include "flow/daily/ItemDailyBonus.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "engine/effects/ParticleSystem.h"

#include <string>

namespace Qorv::UI {

namespace {
// The number of days of the chest cycle the blink walks through.
constexpr int64_t CycleDays = 7;
} // namespace

ItemDailyBonus::ItemDailyBonus() {
    // The engine has no instance numbers: each item gets one of its own.
    static int last = 0;
    // The counter is shared by the whole class and raised before use, so the first item gets 1.
    id = ++last;
}

void ItemDailyBonus::DeclareFields(Engine::FieldVisitor& v) {
    UIBase::DeclareFields(v);
    QORV_FIELD(v, opendChestIconPlace);
    QORV_FIELD(v, closedChestIconPlace);
    QORV_FIELD(v, selectionBonusMark);
    QORV_FIELD(v, blinckPlace);
    QORV_FIELD(v, coinsGetEffect);
    QORV_FIELD(v, selectedIconPlace);
    QORV_FIELD(v, costPlace);
    QORV_FIELD(v, dayCaption);
    QORV_FIELD(v, bonusAmountText);
    QORV_FIELD(v, dailyLongsId);
}

void ItemDailyBonus::Move(int index) { (void)index; }

void ItemDailyBonus::SetID(int value) { (void)value; }

void ItemDailyBonus::Initialize(const MessageParameters& parameters) {
    // Both reads use index 0 because the index counts among parameters of the requested type: the
    // int after the reward is still int number 0.
    dataBonus.Reset(ExtensionMethods::Get<ReferenceRewardUniversal*>(parameters, 0));
    dayNumber = ExtensionMethods::Get<int>(parameters, 0);
    UpdateData();
}

void ItemDailyBonus::Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(show);
}

void ItemDailyBonus::UpdateData() {
    // The record is looked up again only while the reference is empty, and before the reward
    // check, so an item without a reward still binds it.
    if (!dailyCurrent.Get()) dailyCurrent.Reset(ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dailyLongsId));
    ReferenceRewardUniversal* reward = dataBonus.Get();
    if (!reward) return;
    if (Engine::UI::Text* caption = dayCaption.Get())
        caption->SetText(ExtensionMethods::Translate("caption_day") + " " + std::to_string(dayNumber + 1));
    if (Engine::UI::Text* amount = bonusAmountText.Get())
        amount->SetText(ExtensionMethods::ToFormatNumber(reward->GetAmount(Payer())));
    // A missing record counts as no day taken. With a count of 3, days 0, 1 and 2 show as taken
    // and day 3, captioned with a 4, blinks since 3 % 7 is 3.
    const int64_t current = dailyCurrent.Get() ? dailyCurrent.Get()->Value() : 0;
    taken = dayNumber < current;
    Show(opendChestIconPlace, taken);
    Show(selectionBonusMark, taken);
    Show(selectedIconPlace, taken);
    Show(closedChestIconPlace, !taken);
    Show(costPlace, !taken);
    // The remainder of a negative count is negative; no day blinks then.
    Show(blinckPlace, current % CycleDays == dayNumber);
}

void ItemDailyBonus::OnItemClick() {
    // This changes the display only. The next UpdateData works taken out again from the record, so
    // the opened look lasts only if the count has passed this day by then.
    taken = true;
    Show(opendChestIconPlace, true);
    Show(selectionBonusMark, true);
    Show(selectedIconPlace, true);
    Show(closedChestIconPlace, false);
    Show(costPlace, false);
    Show(blinckPlace, false);
    if (Engine::ParticleSystem* effect = coinsGetEffect.Get()) effect->Play();
}

} // namespace Qorv::UI
