/*
 * Listens to the profile and UI services from start to destruction and answers purchase requests
 * without paying or granting anything. A loaded profile fills the four cached collections, and a
 * buy message is then routed by its reference type to one of the Buy methods, which test the cache
 * through Refuse. Requests that arrive before the first profile has loaded find empty references
 * and end silently.
 */
#include "editions/kids/shop/InGameShopZivida.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IAnalitycs.h"
#include "core/bus/Message.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/DataCollection.h"
#include "engine/Log.h"
#include "engine/Value.h"

namespace Qorv::ZIVIDA {

void InGameShopZivida::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void InGameShopZivida::OnDestroyed() {
    // Mirrors the two subscriptions made in OnStarted, so neither service keeps a pointer to a
    // destroyed shop.
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    StaticBehaviour::OnDestroyed();
}

void InGameShopZivida::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    if (message == Qorv::Message::ProfileLoaded) {
        CacheCollections();
    } else if (message == Qorv::Message::ItemShopBuy) {
        const auto [type, id, fastBuy] = ItemShopBuyMessage::Read(parameters);
        if (type == ReferenceType::None || type == ReferenceType::Units) BuyUnit(id, fastBuy);
        else if (type == ReferenceType::PermatentBonuses) BuyPermanentBonus(id);
        else if (type == ReferenceType::TimeWarps) BuyTimeWarp(id);
    }
}

void InGameShopZivida::CacheCollections() {
    // Runs at every profile load, so the references follow the latest profile and not the first
    // one.
    dataUnits.Reset(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::Units));
    dataSlots.Reset(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::Slots));
    dataPermanentBonuses.Reset(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::PermatentBonuses));
    dataTimeWarps.Reset(ExtensionsBase::GetDatas<DataCollection>(ReferenceType::TimeWarps));
}

bool InGameShopZivida::Refuse(const Engine::Ref<DataCollection>& collection, const char* what, const std::string& id) {
    // An empty reference means there is nothing to refuse, so no line is logged and the result is
    // false.
    if (!collection) return false;
    Engine::Log::Error(Description() + ": the kids' shop does not sell " + what + " '" + id + "'", this);
    return true;
}

// A ship request depends on two collections: with ships present but no slots it ends before
// Refuse, without an error line.
void InGameShopZivida::BuyUnit(const std::string& id, bool) {
    // Without a board or ships (the kids' profile) the request is dropped.
    if (!dataSlots || !dataUnits) return;
    Refuse(dataUnits, "ships", id);
}

void InGameShopZivida::BuyPermanentBonus(const std::string& id) { Refuse(dataPermanentBonuses, "upgrades", id); }

void InGameShopZivida::BuyTimeWarp(const std::string& id) { Refuse(dataTimeWarps, "time warps", id); }

} // namespace Qorv::ZIVIDA
