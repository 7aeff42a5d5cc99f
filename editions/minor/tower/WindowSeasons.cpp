/*
 * Keeps the season being browsed (selectedSeason and its position seasonNumber) apart from the
 * list's own current season. A show sets both from the current season; an arrow moves them through
 * ShowAt, then announces the result and refreshes the text and the play button. ShowAt itself
 * tells nobody, so its callers must follow it with Announce and UpdateData.
 */
#include "editions/minor/tower/WindowSeasons.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/Data.h"
#include "data/reference/ReferenceIcon.h"
#include "editions/minor/tower/DataSeason.h"
#include "editions/minor/tower/DataSeasons.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowSeasons::OnCreated() {
    Window::OnCreated();
    // The handlers hold a Ref rather than this, so a press after the window is gone finds null and
    // does nothing.
    const Engine::Ref<WindowSeasons> self(this);
    FlowWindows::OnPressed(leftArrow.Get(), [self] {
        if (WindowSeasons* window = self.Get()) window->OnLeft();
    });
    FlowWindows::OnPressed(rightArrow.Get(), [self] {
        if (WindowSeasons* window = self.Get()) window->OnRight();
    });
    FlowWindows::OnPressed(playButton.Get(), [self] {
        if (WindowSeasons* window = self.Get()) window->OnPlay();
    });
}

void WindowSeasons::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // The list is looked up once and kept; if the lookup gave nothing, the next show tries again.
    if (!seasons.Get()) {
        seasons.Reset(ExtensionsBase::GetDatas<DataSeasons>(ReferenceType::Seasons));
        if (DataSeasons* all = seasons.Get()) {
            Engine::Log::Info("seasons count = " + std::to_string(all->Items().size()), this);
            for (DataSeason* season : all->Records()) Engine::Log::Info("*" + season->ReferenceId(), this);
        }
    }
    DataSeasons* all = seasons.Get();
    if (!all) return;
    DataSeason* current = all->Current();
    selectedSeason.Reset(current);
    // Without a current season the position is 0 and the selection empty, so Announce and
    // UpdateData below return at once.
    seasonNumber = current ? all->IndexOf(current) : 0;
    Announce(current);
    UpdateData();
}

void WindowSeasons::ShowAt(int position) {
    DataSeasons* all = seasons.Get();
    if (!all) return;
    const std::vector<DataSeason*> list = all->Records();
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // In C++ the remainder keeps the sign of the dividend, hence the added count. With 5 seasons,
    // position -1 gives -1, then 4, the last season; position 5 gives 0, then 5, then 0, the
    // first.
    seasonNumber = ((position % count) + count) % count;
    selectedSeason.Reset(list[static_cast<size_t>(seasonNumber)]);
}

void WindowSeasons::OnRight() {
    ShowAt(seasonNumber + 1);
    Announce(selectedSeason.Get());
    UpdateData();
}

void WindowSeasons::OnLeft() {
    ShowAt(seasonNumber - 1);
    if (DataSeasons* all = seasons.Get())
        if (DataSeason* current = all->Current())
            Engine::Log::Info("WindowSeason select: " + current->ReferenceId(), this);
    Announce(selectedSeason.Get());
    UpdateData();
}

void WindowSeasons::OnPlay() {
    Event(Qorv::Message::ToBattle, {});
    UpdateData();
}

// Browsing may have left listeners on another season, so they are led back to the current one.
void WindowSeasons::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    if (DataSeasons* all = seasons.Get()) Announce(all->Current());
}

void WindowSeasons::Announce(DataSeason* season) {
    const ReferenceSeason* designer = season ? season->Reference() : nullptr;
    if (!designer) return;
    // The cast fixes the parameter's type as a 64-bit integer, since receivers read parameters by
    // type.
    Event(Qorv::Message::SelectItem, {ReferenceType::Seasons, static_cast<int64_t>(designer->Order())});
}

void WindowSeasons::UpdateData() {
    DataSeason* season = selectedSeason.Get();
    // With nothing selected, the name and the button keep their last state.
    if (!season) return;
    if (const ReferenceSeason* designer = season->Reference())
        TowerParts::SetText(seasonNameText.Get(), ExtensionMethods::Translate(designer->Name()));
    // A default season is played from here too: the button follows availability.
    TowerParts::SetActive(playButton.Get() ? playButton->Owner() : nullptr, season->Available(Payer()));
}

} // namespace Qorv::MABBEX
