/*
 * Requires that the player has owned a ship of a given level. Two lookups by unitLevel, each with
 * its own cache, serve it: the player's record decides Check first, and the designer ship supplies
 * the icon and the exception for the lowest level. Both caches belong to the current unitLevel and
 * must be dropped together when it changes.
 */
#include "data/requirements/RequirementUnitLevel.h"

#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/contracts/IReferenceUnit.h"
#include "data/contracts/IReferenceUnitLevels.h"
#include "data/contracts/IUnitLevels.h"
#include "data/contracts/IUnitRecord.h"

namespace Qorv {

IReferenceUnit* RequirementUnitLevel::ReferenceUnit() {
    if (IReferenceUnit* cached = referenceUnit.Get()) return cached;
    auto* ships = ExtensionsBase::GetRefs<IReferenceUnitLevels>(ReferenceType::Units);
    IReferenceUnit* found = ships ? ships->ReferenceByLevel(unitLevel) : nullptr;
    // A miss is not cached, so the search is repeated until the ship is found.
    if (found) referenceUnit.Reset(found);
    return found;
}

IUnitRecord* RequirementUnitLevel::DataUnit() {
    if (IUnitRecord* cached = dataUnit.Get()) return cached;
    DataCollection* collection = ExtensionsBase::FindDatas(ReferenceType::Units);
    if (!collection) {
        ExtensionsBase::LookupDetail::LogMissingCollection(ReferenceType::Units);
        return nullptr;
    }
    // A collection that does not implement IUnitLevels gives nullptr and is treated as having no
    // record, without a log line.
    auto* ships = dynamic_cast<IUnitLevels*>(collection);
    IUnitRecord* found = ships ? ships->UnitByLevel(unitLevel) : nullptr;
    if (found) dataUnit.Reset(found);
    return found;
}

void RequirementUnitLevel::SetUnitLevel(int64_t value) {
    unitLevel = value;
    referenceUnit.Reset();
    dataUnit.Reset();
}

bool RequirementUnitLevel::Check(IPayer* payer) {
    (void)payer;
    IUnitRecord* record = DataUnit();
    if (!record) return false;
    if (record->OwnNumber() > 0) return true;
    IReferenceUnit* designer = ReferenceUnit();
    // Reached only when no ship was owned: level 1 passes, level 2 fails, and so does a missing
    // designer ship.
    return designer && designer->Level() < 2;
}

std::string RequirementUnitLevel::Icon() const {
    // The lookup fills the cache only.
    IReferenceUnit* designer = const_cast<RequirementUnitLevel*>(this)->ReferenceUnit();
    // The fallback keeps an icon path available when no designer ship matches the level.
    return designer ? designer->IconHidden() : std::string("UI/Icons/Icon_lock");
}

Engine::ValueDict RequirementUnitLevel::Serialize() const {
    Engine::ValueDict dictionary = Requirement::Serialize();
    dictionary.Set("unitLevel", Engine::Value(unitLevel));
    return dictionary;
}

void RequirementUnitLevel::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Requirement::Deserealize(dictionary);
    // Uses the setter so that both cached lookups go with the old level.
    SetUnitLevel(ExtensionsBase::Extract<int64_t>(dictionary, "unitLevel"));
}

void RequirementUnitLevel::DeclareFields(Engine::FieldVisitor& v) {
    Requirement::DeclareFields(v);
    QORV_FIELD(v, unitLevel);
    // Reading writes unitLevel directly, past SetUnitLevel; other visits leave the level alone and
    // keep the caches.
    if (v.IsReading()) {
        referenceUnit.Reset();
        dataUnit.Reset();
    }
}

} // namespace Qorv
