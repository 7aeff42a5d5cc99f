/*
 * Paints the rank it was shown with: AfterShow stores the rank from the parameters, and UpdateData
 * can then repaint it without them, doing nothing while no rank is held.
 */
#include "editions/followers/windows/WindowRankUp.h"

#include "data/contracts/IRank.h"
#include "data/prices/ReferencePrice.h"
#include "data/prices/ReferencePrices.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv::MABBEX {

void WindowRankUp::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    rank.Reset(ExtensionMethods::Get<IRank*>(parameters, 0));
    UpdateData();
}

void WindowRankUp::UpdateData() {
    IRank* shown = rank.Get();
    if (!shown) return;
    if (Engine::UI::Image* icon = rankIcon.Get()) UI::ShowPicture(*this, icon, shown->Icon());
    const auto& rewards = shown->Rewards().List();
    // The amount is written only when a reward icon is assigned too; without one, the text stays
    // untouched.
    if (!rewardIcon.Get() || rewards.empty() || !rewards.front()) return;
    if (Engine::UI::Text* amount = rewardAmountText.Get()) amount->SetText("+" + rewards.front()->GetAmountString(Payer()));
}

} // namespace Qorv::MABBEX
