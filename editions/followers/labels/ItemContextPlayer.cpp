/*
 * Fills a band's label once and then keeps it current by two paths: the band's OnChange rewrites
 * the size through UpdateCount, and OnLateFrame moves the label after the band's root. Initialize
 * has to come first, as it sets the band, the parent area and the root that the others read.
 */
#include "editions/followers/labels/ItemContextPlayer.h"

#include "core/bus/MessageParameters.h"
#include "data/contracts/IRank.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/SceneObject.h"
#include "ui/widgets/ShowPicture.h"

#include <string>

namespace Qorv::MABBEX {

void ItemContextPlayer::Initialize(const MessageParameters& parameters) {
    PlayerMabbex* band = ExtensionMethods::Get<PlayerMabbex*>(parameters, 0);
    player.Reset(band);
    changeWatch = {};
    TakeParent();
    if (!band) return;
    Owner()->SetName(band->Owner()->Name());
    if (Engine::UI::Text* text = nick.Get()) text->SetText(band->Nick());
    if (Engine::UI::Image* image = pointsBG.Get()) image->SetColor(band->Color());
    if (Engine::UI::Image* image = directionalArrow.Get()) image->SetColor(band->Color());
    UpdateCount();
    const Engine::Ref<ItemContextPlayer> self(this);
    changeWatch = band->OnChange.Connect([self] {
        if (ItemContextPlayer* item = self.Get()) item->UpdateCount();
    });
    if (Engine::UI::Image* image = rankIcon.Get())
        if (IRank* rank = band->Rank()) UI::ShowPicture(*this, image, rank->Icon());
    root.Reset(band->Root());
}

void ItemContextPlayer::UpdateCount() {
    PlayerMabbex* band = player.Get();
    if (Engine::UI::Text* text = count.Get(); text && band) text->SetText(std::to_string(band->Count()));
}

void ItemContextPlayer::OnLateFrame() {
    Engine::SceneObject* followed = root.Get();
    if (!followed || !Place(followed->Position(), Lift)) return;
    Engine::UI::Text* text = nick.Get();
    // Place has just worked out the on-screen state. nickSet is false until the first placement,
    // so that one writes the state even if it equals the default; later frames touch the object
    // only when the state flips.
    if (!text || (nickSet && nickShown == OnScreen())) return;
    nickShown = OnScreen();
    nickSet = true;
    text->Owner()->SetActive(nickShown);
}

} // namespace Qorv::MABBEX
