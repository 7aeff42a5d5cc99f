/*
 * Drives the main menu: the battle and build buttons, the tower's price state and the request for
 * the daily bonus page. UpdateData is the single refresh; it finds the records, subscribes itself
 * to their changes and redraws, so a purchase shows through the change events and not through the
 * click handler. The daily check arrives as a message and either runs at once or waits in
 * dailyCheckPending for the next AfterShow.
 */
#include "editions/minor/tower/WindowMainMenuFribboZindle.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "editions/minor/tower/DataTowerZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "editions/minor/tower/WindowsDailyBonus.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::ZINDLE {

void WindowMainMenuFribboZindle::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowMainMenuFribboZindle> self(this);
    FlowWindows::OnPressed(buildButton.Get(), [self] {
        if (WindowMainMenuFribboZindle* window = self.Get()) window->OnBuildClick();
    });
    if (Engine::UI::Button* start = gameStart.Get())
        start->OnClick().AddListener([self] {
            if (WindowMainMenuFribboZindle* window = self.Get()) window->OnStartGameClick();
        });
}

void WindowMainMenuFribboZindle::OnStarted() {
    Window::OnStarted();
    UpdateData();
}

void WindowMainMenuFribboZindle::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    UpdateData();
    // A page asked for during the show's own page change would be overtaken by it: a frame later.
    if (dailyCheckPending) StartRoutine(CheckDailyLater(Engine::Ref<WindowMainMenuFribboZindle>(this)));
}

Engine::Routine WindowMainMenuFribboZindle::CheckDailyLater(Engine::Ref<WindowMainMenuFribboZindle> self) {
    co_await Engine::NextFrame{};
    // Tests the flag again, since an UpdateDaily handled during that frame may already have run
    // the check and cleared it.
    if (WindowMainMenuFribboZindle* window = self.Get(); window && window->dailyCheckPending) window->CheckDaily();
}

void WindowMainMenuFribboZindle::OnStartGameClick() {
    ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::ToBattle, {});
}

void WindowMainMenuFribboZindle::OnBuildClick() {
    if (DataTowerZindle* tower = dataTower.Get()) tower->Upgrade(Payer());
}

void WindowMainMenuFribboZindle::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The base handler may destroy this window. The shared cell outlives it and is tested first,
    // before a member is touched.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::UpdateDaily) return;
    // Asked while another page shows (at start-up the loading screen): the check waits for the
    // menu's next show.
    if (!OnScreen()) {
        dailyCheckPending = true;
        return;
    }
    CheckDaily();
}

void WindowMainMenuFribboZindle::CheckDaily() {
    // Cleared first, so one pending request leads to one check whatever its outcome.
    dailyCheckPending = false;
    const DataLong* last = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dailyDatesBeforeId);
    // A missing record counts as day 0. A result of 0 or less from DaysSince means that no new day
    // has begun, and no page is requested.
    const int64_t stored = last ? last->Value() : 0;
    if (WindowsDailyBonus::DaysSince(stored) <= 0) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::DailyBonus, Page::Base});
}

void WindowMainMenuFribboZindle::UpdateData() {
    if (!TowerParts::PlayerLoaded()) return;
    const Engine::Ref<WindowMainMenuFribboZindle> self(this);
    auto refresh = [self] {
        if (WindowMainMenuFribboZindle* window = self.Get()) window->UpdateData();
    };
    // Each record is looked up until found and connected in the same step, so later refreshes,
    // including those its own event raises, do not subscribe again.
    if (!dataGold.Get()) {
        dataGold.Reset(ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, goldResourceID));
        if (DataResource* gold = dataGold.Get()) goldWatch = gold->OnChangedItem.Connect(refresh);
    }
    if (!dataTower.Get()) {
        dataTower.Reset(ExtensionsBase::GetData<DataTowerZindle>(ReferenceType::Towers, dataTowerId));
        if (DataTowerZindle* tower = dataTower.Get()) towerWatch = tower->OnChangedItem.Connect(refresh);
    }
    DataTowerZindle* tower = dataTower.Get();
    Engine::SceneObject* build = buildButton.Get() ? buildButton->Owner() : nullptr;
    // Tested before the grade, as a finished tower has no next price to show. With no tower or no
    // grade, both controls stay as they were.
    if (tower && tower->Max()) {
        TowerParts::SetActive(build, false);
        TowerParts::SetActive(buildInCaptionPlacer.Get(), false);
    } else if (ReferenceTowerGradeZindle* grade = tower ? tower->CurrentGrade() : nullptr) {
        IPrice* price = grade->Price();
        const double amount = price->GetAmount(Payer());
        const bool payable = price->Check(Payer());
        if (payable) {
            TowerParts::SetText(buildCostAmountText.Get(), TowerParts::Amount(amount));
        } else {
            const DataResource* gold = dataGold.Get();
            // The shortfall: a price of 500 with 120 gold shows 380.
            TowerParts::SetText(buildInAmountText.Get(), TowerParts::Amount(amount - (gold ? gold->Value() : 0.0)));
        }
        TowerParts::SetActive(build, payable);
        TowerParts::SetActive(buildInCaptionPlacer.Get(), !payable);
    }
    // Runs on every refresh once the player is loaded, gold changes included, so Init must bear
    // repeated calls.
    rateUsHelper.Init(Payer());
}

} // namespace Qorv::ZINDLE
