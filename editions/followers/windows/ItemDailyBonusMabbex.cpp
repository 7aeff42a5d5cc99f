/*
 * Fills one day cell of the daily bonus from the current position and a reward. Initialize can run
 * again on the same cell, so it sets the three marks both ways instead of only switching them on.
 * Get only changes the look; the paying is done by WindowDailyBonusCommon::Collect, which calls
 * it.
 */
#include "editions/followers/windows/ItemDailyBonusMabbex.h"

#include "core/contracts/ILocalization.h"
#include "core/registry/ExtensionsBase.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/followers/data/ReferenceUnitMabbex.h"
#include "editions/followers/shop/ShopParts.h"
#include "ui/widgets/ItemPriceView.h"
#include "ui/widgets/ShowPicture.h"

#include <cstdint>

namespace Qorv::MABBEX {

UI::ItemPriceView* ItemDailyBonusMabbex::Price() const { return price.Get(); }

void ItemDailyBonusMabbex::Initialize(const MessageParameters& parameters) {
    const int position = ExtensionMethods::Get<int32_t>(parameters, 0);
    ReferenceRewardUniversal* given = ExtensionMethods::Get<ReferenceRewardUniversal*>(parameters, 0);
    reward.Reset(given);
    // Without a reward the cell keeps its former look, though Reward() is already null.
    if (!given) return;
    // A skin reward names the skin's designer record.
    ReferenceUnitMabbex* skin = given->ResourceType() == ReferenceType::Units
                                    ? ExtensionsBase::GetRef<ReferenceUnitMabbex>(ReferenceType::Units, given->ResourceId())
                                    : nullptr;
    // Colours are set only when both images are there. Without a skin, Pick receives an empty
    // kind.
    if (back.Get() && gradient.Get())
        if (const ColorSet* set = colorSets.Pick(colors, skin ? skin->TypeUnit() : std::string())) {
            back->SetColor(set->Back());
            gradient->SetColor(set->Gradient());
        }
    if (given->ResourceType() == ReferenceType::Units) {
        if (Engine::UI::Image* picture = image.Get()) UI::ShowPicture(*this, picture, given->Icon());
    } else {
        ShopParts::ShowPrice(price, rewardPlace.Get(), given);
    }
    // Order counts from 0. With position 2, order 1 is taken, order 2 is open with no mark, and
    // order 3 is locked and shaded; their captions show 2, 3 and 4.
    const int64_t order = given->Order();
    if (Engine::UI::Image* taken = imageApply.Get()) ShopParts::SetShown(taken->Owner(), order < position);
    if (Engine::UI::Image* locked = imageLock.Get()) ShopParts::SetShown(locked->Owner(), position < order);
    if (Engine::UI::Image* dark = imageDark.Get()) ShopParts::SetShown(dark->Owner(), position < order);
    if (Engine::UI::Text* caption = day.Get())
        caption->SetText(ExtensionMethods::Format(ExtensionMethods::Translate("label_day"), order + 1));
}

// Shows the taken mark at once, without waiting for the next Initialize to compare order and
// position.
void ItemDailyBonusMabbex::Get() {
    ShopParts::SetShown(effect.Get(), true);
    if (Engine::UI::Image* taken = imageApply.Get()) ShopParts::SetShown(taken->Owner(), true);
}

} // namespace Qorv::MABBEX
