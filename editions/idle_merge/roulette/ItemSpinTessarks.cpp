/*
 * Fills one wheel sector from the price passed as the first parameter: Initialize stores it, names
 * the object after it, then sets text and picture. The icon path is copied and outlives the price.
 */
#include "editions/idle_merge/roulette/ItemSpinTessarks.h"

#include "core/contracts/ILocalization.h"
#include "core/types/UIItemType.h"
#include "data/prices/IPrice.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

IPrice* ItemSpinTessarks::Price() const { return price.Get(); }

void ItemSpinTessarks::Initialize(const MessageParameters& parameters) {
    IPrice* given = ExtensionMethods::Get<IPrice*>(parameters, 0);
    // Stored before the null check, so initializing again without a reward also drops the earlier
    // one.
    price.Reset(given);
    if (!given) {
        Engine::Log::Error("[ItemSpinTessarks] " + Name() + ": made without a reward", this);
        return;
    }
    if (Engine::SceneObject* owner = Owner()) owner->SetName(ToString(UIItemType::ItemSpin) + "[" + given->Id() + "]");
    iconPath = given->Icon();
    SetValue(ExtensionMethods::Translate(given->GetAmountString(Payer())));
    UI::ShowPicture(*this, valutaIcon.Get(), iconPath);
}

void ItemSpinTessarks::SetValue(const std::string& text) {
    if (Engine::UI::Text* label = priceText.Get()) label->SetText(text);
}

} // namespace Qorv
