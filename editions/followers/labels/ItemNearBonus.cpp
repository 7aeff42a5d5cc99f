/*
 * Points at the nearest bonus at two speeds. The GetNear routine runs Search every SearchInterval,
 * which picks the bonus, its picture and the point to follow; OnLateFrame moves the marker to that
 * point between searches and hides it when the band or the point is gone. Initialize supplies the
 * band and the manager that Search reads, so it has to run first.
 */
#include "editions/followers/labels/ItemNearBonus.h"

#include "core/bus/MessageParameters.h"
#include "core/contracts/IGameManager.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/bonuses/BonusMabbex.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::MABBEX {

void ItemNearBonus::Initialize(const MessageParameters& parameters) {
    player.Reset(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
    TakeParent();
    gameManager.Reset(ExtensionsBase::Exists(StaticType::GameManager)
                          ? ExtensionsBase::Instance<IGameManager>(StaticType::GameManager)
                          : nullptr);
    if (!gameManager.Get()) Engine::Log::Error(Name() + ": there is no round manager to ask for bonuses", this);
    // A search left from an earlier call is stopped, or two routines would run side by side.
    StopRoutine(search);
    search = StartRoutine(GetNear(Engine::Ref<ItemNearBonus>(this)));
}

Engine::Routine ItemNearBonus::GetNear(Engine::Ref<ItemNearBonus> self) {
    while (true) {
        // The item may be destroyed during the wait, so it is taken from the Ref anew on each
        // pass.
        ItemNearBonus* item = self.Get();
        if (!item || !item->Search()) co_return;
        co_await Engine::WaitSeconds(SearchInterval);
    }
}

bool ItemNearBonus::Search() {
    PlayerMabbex* band = player.Get();
    if (!band) return false;
    IGameManager* manager = gameManager.Get();
    Engine::SceneObject* from = band->Root() ? band->Root() : band->Owner();
    Engine::SceneObject* bonus = manager ? manager->GetNearBonus(from->Position()) : nullptr;
    // Picture and point are set only when the result differs from the last one; the enabler below
    // is brought up to date after every search.
    if (bonus != currentBonus.Get()) {
        currentBonus.Reset(bonus);
        if (bonus) {
            auto* pickUp = bonus->GetComponent<BonusMabbex>();
            Engine::SceneObject* point = pickUp ? pickUp->Root() : nullptr;
            root.Reset(point ? point : bonus);
            if (Engine::UI::Image* picture = image.Get(); picture && pickUp) picture->SetSprite(pickUp->Sprite());
        }
    }
    ShowEnabler(bonus != nullptr);
    return true;
}

void ItemNearBonus::ShowEnabler(bool show) {
    Engine::SceneObject* shown = enabler.Get();
    if (shown && shown->ActiveSelf() != show) shown->SetActive(show);
}

void ItemNearBonus::OnLateFrame() {
    Engine::SceneObject* followed = root.Get();
    // A band that is gone (its round left) leaves no pointer on the screen.
    if (!player.Get() || !followed) {
        ShowEnabler(false);
        return;
    }
    Place(followed->Position(), 0.0f);
}

} // namespace Qorv::MABBEX
