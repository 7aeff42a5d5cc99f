/*
 * Shows one band in the ranking and redraws the row when that band changes. Initialize passes the
 * band to UpdateData, which moves the subscription if needed and then calls Refresh; later changes
 * reach Refresh through the band's event. The place shown is the band's own Position, not the one
 * among the parameters.
 */
#include "editions/followers/hud/ItemTopPlayer.h"

#include "core/registry/ExtensionsBase.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <string>

namespace Qorv::MABBEX {

int ItemTopPlayer::NextId() {
    static int last = 0;
    return ++last;
}

void ItemTopPlayer::Initialize(const MessageParameters& parameters) {
    UpdateData(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
}

void ItemTopPlayer::UpdateData(PlayerMabbex* band) {
    // The second test also reconnects the same band when the subscription has ended.
    if (band != player.Get() || !changed.Connected()) {
        changed.Disconnect();
        player.Reset(band);
        if (band) {
            // The callback holds a Ref instead of the bare pointer, so it can test whether the row
            // is still there.
            const Engine::Ref<ItemTopPlayer> self(this);
            changed = band->OnChange.Connect([self] {
                if (ItemTopPlayer* row = self.Get()) row->Refresh();
            });
        }
    }
    Refresh();
}

void ItemTopPlayer::Refresh() {
    PlayerMabbex* band = player.Get();
    // Without a band the row keeps its last texts and place.
    if (!band) return;
    const glm::vec4 color = band->Color();
    if (Engine::UI::Text* text = skinsAmountText.Get()) {
        text->SetText(std::to_string(band->Count()));
        text->SetColor(color);
    }
    if (Engine::UI::Image* image = skinsIcon.Get()) image->SetColor(color);
    if (Engine::UI::Text* text = nicknameText.Get()) {
        text->SetText(band->Nick());
        text->SetColor(color);
    }
    currentPlace = band->Position();
    if (Engine::UI::Text* text = positionTopText.Get()) {
        text->SetText("#" + std::to_string(currentPlace));
        text->SetColor(color);
    }
    if (Engine::UI::RectTransform* rect = ownSelectionBG.Get()) rect->Owner()->SetActive(band->IsMine());
}

void ItemTopPlayer::DestroySelf() {
    // Disconnecting first stops band changes from refreshing a row that is about to be destroyed.
    changed.Disconnect();
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv::MABBEX
