/*
 * Holds the data of one boost icon, filled by Initialize from a message payload, and keeps itself
 * subscribed to the UI service between OnStarted and OnDestroyed.
 */
#include "editions/idle_merge/hud/ItemBoostIconTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ItemBoostIconTessarks::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // Each index counts within its own type: for [path, key, 7, TimeLap] the strings are 0 and 1,
    // while 7 is int 0.
    iconString = Get<std::string>(parameters, 0);
    if (Engine::UI::Text* text = boostInfoText.Get()) text->SetText(ExtensionMethods::Translate(Get<std::string>(parameters, 1)));
    id = Get<int>(parameters, 0);
    type = Get<BoostIconType>(parameters, 0);
}

void ItemBoostIconTessarks::Move(int) {
    Engine::Log::Error(Description() + " " + Name() + ": Move is not implemented", this);
}

void ItemBoostIconTessarks::DestroySelf() { GetWorld()->Destroy(Owner()); }

void ItemBoostIconTessarks::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::UI, this); }

// Pairs with OnStarted, so the service does not keep a destroyed subscriber.
void ItemBoostIconTessarks::OnDestroyed() { ExtensionsBase::RemoveSubscriber(StaticType::UI, this); }

} // namespace Qorv
