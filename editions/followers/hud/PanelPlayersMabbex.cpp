/*
 * Ranks the bands of the round and shows the leading ones in rows. Reaction lists an announced
 * band once and connects to its member changes; such a change calls UpdateTop, which has Ranked
 * order the list and hands that one result to DrawTop and then DrawOwn, so both draw the same
 * standings. Bands and rows are held through Engine::Ref, whose Get gives nullptr once the object
 * is gone, and Ranked and TopItems leave such entries out.
 */
#include "editions/followers/hud/PanelPlayersMabbex.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/hud/ItemTopPlayer.h"
#include "engine/SceneObject.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv::MABBEX {

namespace {

// Indices 0 to 2 of the ranking go to the top rows; index 3, place 4, is the first that needs the
// own row.
constexpr size_t TopRows = 3;

Engine::SceneObject* Holder(const Engine::Ref<Engine::UI::RectTransform>& placer) {
    Engine::UI::RectTransform* transform = placer.Get();
    return transform ? transform->Owner() : nullptr;
}

} // namespace

void PanelPlayersMabbex::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelPlayersMabbex::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (Engine::SceneObject* object = Owner()) object->SetActive(true);
}

void PanelPlayersMabbex::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    players.clear();
}

void PanelPlayersMabbex::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Connected) return;
    PlayerMabbex* band = ExtensionMethods::Get<PlayerMabbex*>(parameters, 0);
    if (!band) return;
    // A second connection to the same band would draw the ranking twice for one joining member.
    if (std::any_of(players.begin(), players.end(), [band](const Followed& f) { return f.band.Get() == band; })) return;
    // The callback holds a Ref instead of this, so a band that outlives the panel calls nothing on
    // it.
    const Engine::Ref<PanelPlayersMabbex> self(this);
    players.push_back({Engine::Ref<PlayerMabbex>(band), band->OnChangeCollection.Connect([self] {
                           if (PanelPlayersMabbex* panel = self.Get()) panel->UpdateTop();
                       })});
}

std::vector<PlayerMabbex*> PanelPlayersMabbex::Ranked() {
    // Bands of earlier rounds are gone by now: they are followed no more.
    std::erase_if(players, [](const Followed& f) { return !f.band.Get(); });
    std::vector<PlayerMabbex*> ranked;
    for (const Followed& f : players) ranked.push_back(f.band.Get());
    // The sort is stable, so living bands of equal size, and all dead ones, keep the order of
    // their announcement. A living with 5, B dead with 9 and C living with 8 come out as C, A, B.
    std::stable_sort(ranked.begin(), ranked.end(), [](PlayerMabbex* a, PlayerMabbex* b) {
        if (a->IsDead() != b->IsDead()) return !a->IsDead();
        if (a->IsDead()) return false;
        return a->Count() > b->Count();
    });
    return ranked;
}

std::vector<ItemTopPlayer*> PanelPlayersMabbex::TopItems() const {
    std::vector<ItemTopPlayer*> out;
    for (const auto& [team, row] : topItems)
        if (ItemTopPlayer* item = row.Get()) out.push_back(item);
    return out;
}

void PanelPlayersMabbex::UpdateTop() {
    const std::vector<PlayerMabbex*> ranked = Ranked();
    DrawTop(ranked);
    DrawOwn(ranked);
}

void PanelPlayersMabbex::DrawTop(const std::vector<PlayerMabbex*>& ranked) {
    std::vector<ItemTopPlayer*> rows = TopItems();
    // Rows are reused only when three of them still exist and three bands are ranked. With two
    // bands both rows are destroyed and made again at each change; once a third is ranked, the two
    // give way to three, which later calls only refill.
    if (rows.size() >= TopRows && ranked.size() >= TopRows) {
        for (size_t j = 0; j < TopRows; ++j) rows[j]->UpdateData(ranked[j]);
        return;
    }
    for (ItemTopPlayer* row : rows) row->DestroySelf();
    topItems.clear();
    for (size_t j = 0; j < std::min(ranked.size(), TopRows); ++j) {
        auto* row = ExtensionMethods::Create<ItemTopPlayer>(UIItemType::ItemBattleTopRating, Holder(topMembersPlacer),
                                                            {ranked[j], static_cast<int>(j) + 1});
        if (row) topItems.emplace_back(ranked[j]->Team(), Engine::Ref<ItemTopPlayer>(row));
    }
}

void PanelPlayersMabbex::DrawOwn(const std::vector<PlayerMabbex*>& ranked) {
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (!ranked[i]->IsMine()) continue;
        ItemTopPlayer* own = ownMemberItem.Get();
        // In the top three the own band already has a row, so the extra one is hidden but kept for
        // a later drop below third.
        if (i < TopRows) {
            if (own && own->Owner()->ActiveSelf()) own->Owner()->SetActive(false);
            continue;
        }
        if (!own) {
            ownMemberItem.Reset(ExtensionMethods::Create<ItemTopPlayer>(
                UIItemType::ItemBattleTopRating, Holder(ownNonTopMemberPlacer), {ranked[i], static_cast<int>(i) + 1}));
            continue;
        }
        own->Owner()->SetActive(true);
        // The own row outlives a round: it follows the band of this one.
        own->UpdateData(ranked[i]);
    }
}

} // namespace Qorv::MABBEX
