/*
 * Copies the current state of one band into the widgets of a result row. Initialize and UpdateData
 * both store the band and then run Refresh; nothing here listens to the band, so later changes
 * show only when one of the two is called again. Each widget is tested before it is written, so a
 * row works with some of them unset.
 */
#include "editions/followers/base/ItemTopRating.h"

#include "core/registry/ExtensionsBase.h"
#include "data/rewards/ReferenceRewardPlace.h"
#include "data/rewards/ReferenceRewardStats.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RichText.h"

namespace Qorv::MABBEX {

namespace {

const Engine::UI::Color White(1.0f);
const Engine::UI::Color Cyan(0.0f, 1.0f, 1.0f, 1.0f);

void Show(const Engine::Ref<Engine::UI::RectTransform>& placer, bool shown) {
    if (Engine::UI::RectTransform* rect = placer.Get()) rect->Owner()->SetActive(shown);
}

} // namespace

// The counter is raised before it is returned, so the first row gets 1, not 0.
int ItemTopRating::NextId() {
    static int last = 0;
    return ++last;
}

Engine::UI::Color ItemTopRating::ParseColor(std::string_view text) {
    return Engine::UI::ParseColor(text).value_or(Cyan);
}

Engine::UI::Color ItemTopRating::PlaceColor(int place) {
    switch (place) {
    case 1: return ParseColor(FirstColor);
    case 2: return ParseColor(SecondColor);
    case 3: return ParseColor(ThirdColor);
    default: return White;
    }
}

void ItemTopRating::Initialize(const MessageParameters& parameters) {
    UpdateData(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
}

void ItemTopRating::UpdateData(PlayerMabbex* band) {
    playerMabbex.Reset(band);
    Refresh();
}

void ItemTopRating::Refresh() {
    PlayerMabbex* band = playerMabbex.Get();
    // Without a band the row keeps whatever it showed before.
    if (!band) return;
    IPayer* payer = Payer();
    ReferenceRewardStats* stats = band->Reward();
    if (!stats) Engine::Log::Error("EMPTY Reward for " + band->Nick(), this);
    ReferenceRewardPlace* place = band->RewardPlace();
    Show(rewardPlacer, place != nullptr);
    // Without a place record this text keeps its old value and only the placer is switched off,
    // while the money text below is emptied when the statistics are missing.
    if (Engine::UI::Text* text = rewardAmountText.Get(); text && place) text->SetText(place->GetAmountString(payer));
    if (Engine::UI::Text* text = moneyAmountText.Get()) text->SetText(stats ? stats->GetAmountString(payer) : std::string());
    const Engine::UI::Color size = band->IsMine() ? White : ParseColor(RivalSizeColor);
    if (Engine::UI::Text* text = skinsAmountText.Get()) {
        text->SetText(std::to_string(band->Count()));
        text->SetColor(size);
    }
    if (Engine::UI::Image* image = skinsIcon.Get()) image->SetColor(size);
    if (Engine::UI::Text* text = nicknameText.Get()) text->SetText(band->Nick());
    // Read once so that number and colour agree: place 2 gives "2" in SecondColor, place 5 gives
    // "5" in white.
    const int position = band->Position();
    if (Engine::UI::Text* text = positionTopText.Get()) {
        text->SetText(std::to_string(position));
        text->SetColor(PlaceColor(position));
    }
    Show(positionTopPlacer, !band->IsDead());
    Show(deathIconPlacer, band->IsDead());
    Show(ownSelectionBG, band->IsMine());
    if (Engine::UI::Image* image = teamColoredImage.Get()) image->SetColor(band->Color());
}

void ItemTopRating::DestroySelf() {
    // Destroys the whole scene object of the row, not just this component.
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::MABBEX
