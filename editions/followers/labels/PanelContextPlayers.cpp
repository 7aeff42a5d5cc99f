/*
 * Keeps one label per team and one bonus pointer for the own band. Reaction unpacks a band or a
 * team number and passes it to Connected or Disconnected; Connected calls Disconnected itself
 * before it makes a label, so both share one way of taking a label down.
 */
#include "editions/followers/labels/PanelContextPlayers.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/items/IUIItem.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::MABBEX {

void PanelContextPlayers::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::UI, this); }

void PanelContextPlayers::OnDestroyed() { ExtensionsBase::RemoveSubscriber(StaticType::UI, this); }

void PanelContextPlayers::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Connected)
        Connected(ExtensionMethods::Get<PlayerMabbex*>(parameters, 0));
    else if (message == Qorv::Message::Disconnected)
        Disconnected(ExtensionMethods::Get<int32_t>(parameters, 0));
}

UI::IUIItem* PanelContextPlayers::Label(int team) const {
    const auto found = items.find(team);
    return found == items.end() ? nullptr : found->second.Get();
}

void PanelContextPlayers::Connected(PlayerMabbex* band) {
    if (!band) return;
    Engine::SceneObject* parent = root.Get() ? root->Owner() : Owner();
    const int team = band->Team();
    // The earlier label of the team belongs to a band that is gone.
    Disconnected(team);
    // The team has no entry at this point. If no label is made it stays that way, and the own band
    // still gets its pointer.
    UI::IUIItem* label = ExtensionMethods::Create(UIItemType::ItemContextPlayer, parent, MessageParameters(band));
    if (label)
        items[team].Reset(label);
    else
        Engine::Log::Error(Description() + ": no label was made for the band of team " + std::to_string(team), this);
    if (!band->IsMine()) return;
    // Disconnected leaves the pointer alone, so the earlier one is destroyed here before the
    // member takes the new one.
    if (ItemNearBonus* earlier = pointer.Get()) earlier->DestroySelf();
    pointer.Reset(ExtensionMethods::Create<ItemNearBonus>(UIItemType::ItemNearBonus, parent, MessageParameters(band)));
}

void PanelContextPlayers::Disconnected(int team) {
    const auto found = items.find(team);
    if (found == items.end()) return;
    // The Ref is empty if the label was already destroyed; the entry goes in either case.
    if (UI::IUIItem* label = found->second.Get()) label->DestroySelf();
    items.erase(found);
}

} // namespace Qorv::MABBEX
