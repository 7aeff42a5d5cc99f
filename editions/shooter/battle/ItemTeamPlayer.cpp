/*
 * Fills a player's row in the result window with starting values: zero counters, the nickname, the
 * first rank's icon and a highlight for the local player. A missing player still gives a row, with
 * an empty name and no highlight.
 */
#include "editions/shooter/battle/ItemTeamPlayer.h"

#include "action/units/contracts/INetPlayer.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "editions/shooter/ShooterService.h"
#include "engine/SceneObject.h"
#include "engine/ui/RichText.h"

namespace Qorv::UI {

namespace {

void SetShown(const Engine::Ref<Engine::UI::Image>& image, bool shown) {
    if (Engine::UI::Image* picture = image.Get()) picture->Owner()->SetActive(shown);
}

} // namespace

void ItemTeamPlayer::Initialize(const MessageParameters& parameters) {
    const int place = ExtensionMethods::Get<int>(parameters, 0);
    INetPlayer* player = ExtensionMethods::Get<INetPlayer*>(parameters, 0);
    SetText(ping, "0");
    SetText(login, player ? Engine::UI::EscapeRichText(player->NickName()) : std::string());
    // Without a rank service or a first rank, the icon stays as the template has it.
    if (auto* ranks = ShooterService<IRankSystem>(Qorv::StaticType::RankSystem))
        if (IRank* first = ranks->GetRank(0))
            if (Engine::UI::Image* icon = rank.Get()) {
                // A rank read from the designer file names its picture by path only.
                if (!first->IconSprite().Empty()) icon->SetSprite(first->IconSprite());
                else icon->SetSpritePath(first->Icon());
            }
    for (const auto* counter : {&frags, &deaths, &respawns}) SetText(*counter, "0");
    // At most one highlight shows: blue for the local player on team 0, red on any other team,
    // none for remote players.
    const bool local = player && player->IsLocal();
    SetShown(higlighterRed, local && player->TeamID() != 0);
    SetShown(higlighterBlue, local && player->TeamID() == 0);
    // The place is the first int parameter.
    Move(place);
}

} // namespace Qorv::UI
