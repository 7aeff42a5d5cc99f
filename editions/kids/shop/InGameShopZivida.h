#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "core/contracts/IInGameShop.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>

namespace Qorv {
class DataCollection;
}

namespace Qorv::ZIVIDA {

/// The kids' edition's in-game shop service (StaticType::InGameShop). It takes
/// Message::ItemShopBuy (ItemShopBuyMessage, core/bus/ItemShopBuyMessage.h) like the idle merge edition's
/// shop: None or Units buy a ship, PermatentBonuses an upgrade grade, TimeWarps a time warp,
/// other types nothing. The kids' profile holds none of those collections (cached when the profile has
/// loaded), so every request is dropped and nothing is paid. The ships, board and upgrade lines
/// belong to the idle merge edition, whose library builds on this one: a request whose collection
/// does exist is refused with an error line rather than half carried out.
///
/// Designer field: "soundUnitFastBuy" (4).
class InGameShopZivida : public StaticBehaviour, public IInGameShop {
public:
    int soundUnitFastBuy = 4;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, soundUnitFastBuy); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::InGameShop; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void BuyUnit(const std::string& id, bool fastBuy);
    void BuyPermanentBonus(const std::string& id);
    void BuyTimeWarp(const std::string& id);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void CacheCollections();
    // True when the collection is there (and the request cannot be carried out here).
    bool Refuse(const Engine::Ref<DataCollection>& collection, const char* what, const std::string& id);

    Engine::Ref<DataCollection> dataUnits;
    Engine::Ref<DataCollection> dataSlots;
    Engine::Ref<DataCollection> dataPermanentBonuses;
    Engine::Ref<DataCollection> dataTimeWarps;
};

} // namespace Qorv::ZIVIDA
