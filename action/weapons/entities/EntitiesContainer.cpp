/*
 * Loads shop and weapon entities on demand and answers lookups and UI messages from them. The
 * lookups call LoadShop or LoadWeapons first, and a flag per kind makes each load run once. The
 * container owns the loaded entities through shared pointers and hands out raw ones, which stay
 * valid while it lives. Because loading happens once, the source functions have to be set before
 * the first lookup or SignIn message.
 */
#include "action/weapons/entities/EntitiesContainer.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;
using ExtensionMethods::Get;

namespace {

// A static inside a function is built at its first use, so a source can be set even during another
// file's static initialization.
EntitiesContainer::ShopSource& ShopSourceSlot() {
    static EntitiesContainer::ShopSource source;
    return source;
}

EntitiesContainer::WeaponSource& WeaponSourceSlot() {
    static EntitiesContainer::WeaponSource source;
    return source;
}

} // namespace

void EntitiesContainer::SetShopSource(ShopSource source) { ShopSourceSlot() = std::move(source); }

void EntitiesContainer::SetWeaponSource(WeaponSource source) { WeaponSourceSlot() = std::move(source); }

std::string EntitiesContainer::Description() const { return "[EntitiesContainer] " + Name(); }

void EntitiesContainer::OnCreated() { RegisterInstance(); }

void EntitiesContainer::OnStarted() { JoinUI(this); }

void EntitiesContainer::OnDestroyed() {
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void EntitiesContainer::LoadShop() {
    if (shopLoaded) return;
    // The flag goes up before the source is checked, so a missing source is warned about once and
    // one set later is not used by this container.
    shopLoaded = true;
    if (!ShopSourceSlot()) {
        Engine::Log::Warning(Description() + ": no loader of shop entities; none are loaded", this);
        return;
    }
    for (auto& entity : ShopSourceSlot()(shopEntitiesPath)) {
        if (!entity) continue;
        if (entity->IsAvailable()) {
            entity->SetEntityStatus();
            // The raw pointer is taken before the move below empties entity; the object itself
            // stays where it is. Entities that are not available are still kept, so lookups by id
            // find them.
            resultShopItems.push_back(entity.get());
        }
        shopEntities.push_back(std::move(entity));
    }
}

void EntitiesContainer::LoadWeapons() {
    if (weaponsLoaded) return;
    weaponsLoaded = true;
    if (!WeaponSourceSlot()) {
        Engine::Log::Warning(Description() + ": no loader of weapon entities; none are loaded", this);
        return;
    }
    for (auto& entity : WeaponSourceSlot()(weaponsEntitiesPath))
        if (entity) weaponsEntities.push_back(std::move(entity));
}

std::vector<IShopEntity*> EntitiesContainer::ShopEntities() {
    LoadShop();
    std::vector<IShopEntity*> out;
    for (const auto& entity : shopEntities) out.push_back(entity.get());
    return out;
}

std::vector<IShopEntity*> EntitiesContainer::ResultShopItems() {
    LoadShop();
    return resultShopItems;
}

// A miss gives null without a log line, which suits callers that have their own fallback or
// message.
IShopEntity* EntitiesContainer::FindShopEntity(int32_t id) {
    LoadShop();
    for (const auto& entity : shopEntities)
        if (entity->ID() == id) return entity.get();
    return nullptr;
}

IWeaponEntity* EntitiesContainer::GetWeaponByID(int32_t id) {
    LoadWeapons();
    for (const auto& entity : weaponsEntities)
        if (entity->ID() == id) return entity.get();
    Engine::Log::Error("[EntitiesContainer] Try get non valid or not instance weapon!" + std::to_string(id), this);
    return nullptr;
}

IShopEntity* EntitiesContainer::GetShopEntityByID(int32_t id) {
    if (IShopEntity* entity = FindShopEntity(id)) return entity;
    Engine::Log::Error("[EntitiesContainer] Try get non valid or not instance entity!", this);
    return nullptr;
}

IShopEntity* EntitiesContainer::GetSelectedWeapon(ItemShopType type) {
    LoadShop();
    for (const auto& entity : shopEntities)
        if (entity->State() == ItemShopState::Selected && entity->ItemShopType() == type) return entity.get();
    IShopEntity* empty = FindShopEntity(-1);
    if (!empty) {
        Engine::Log::Warning(Format("{0}: no {1} is selected and there is no empty entity (-1)", Description(), type),
                             this);
        return nullptr;
    }
    // The fallback changes state: the entity of id -1 becomes Selected whatever type was asked
    // for.
    empty->SetState(ItemShopState::Selected);
    return empty;
}

// Joins two lists by id: the slot comes from the weapon entity and the selected state from the
// shop entity with the same id.
int32_t EntitiesContainer::GetDefaultWeaponInSlot(WeaponSlot slot) {
    LoadWeapons();
    for (const auto& weapon : weaponsEntities) {
        if (weapon->Slot() != slot) continue;
        IShopEntity* shop = FindShopEntity(weapon->ID());
        if (!shop) {
            Engine::Log::Error(Format("Shop entity is NULL: ID=>'{0}';Name=>'{1}'!", weapon->ID(), weapon->Name()), this);
            continue;
        }
        if (shop->State() == ItemShopState::Selected) return weapon->ID();
    }
    return -1;
}

void EntitiesContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::SignIn: {
        Engine::Log::Info(Name() + " EntitiesInited: " + std::to_string(units.size()), this);
        // Loading comes before the announcement because LoadShop fills resultShopItems.
        LoadShop();
        LoadWeapons();
        std::vector<IUnitEntity*> list;
        for (const auto& unit : units) list.push_back(unit.get());
        Event(Message::EntitiesInited, {list, resultShopItems});
        break;
    }
    case Message::ZindleChase: {
        if (units.empty()) break;
        const int index = Get<int>(parameters, 0);
        // With 3 units, indexes 0 to 2 are answered and 3 or -1 is logged; with no units the
        // request is dropped silently.
        if (index < 0 || static_cast<size_t>(index) >= units.size()) {
            Engine::Log::Warning(Format("{0}: there is no unit {1} of {2}", Description(), index, units.size()), this);
            break;
        }
        Event(Message::EntityUpdated, {units[static_cast<size_t>(index)].get()});
        break;
    }
    case Message::WeaponChase: AnswerWeaponChase(parameters); break;
    default: break;
    }
}

// Request and answer use the same message, so they must be told apart, or an answer coming back
// here would be answered again without end.
void EntitiesContainer::AnswerWeaponChase(const MessageParameters& parameters) {
    // The answer form carries the weapon entity: not a request.
    if (Get<IWeaponEntity*>(parameters, 0)) return;
    if (!dictionaryBuilt) {
        dictionaryBuilt = true;
        LoadWeapons();
        // An entry already there is kept by emplace, so the first of two weapons with the same id
        // wins, as in GetWeaponByID.
        for (const auto& weapon : weaponsEntities) weaponsDictionary.emplace(weapon->ID(), weapon.get());
    }
    // A missing -1 weapon is stored as null, so this search and its error log happen once; the
    // null test below covers that entry.
    if (!weaponsDictionary.contains(-1)) weaponsDictionary[-1] = GetWeaponByID(-1);
    const int id = Get<int>(parameters, 0);
    const int slot = Get<int>(parameters, 1);
    auto it = weaponsDictionary.find(id);
    IWeaponEntity* weapon = it != weaponsDictionary.end() ? it->second : nullptr;
    if (!weapon) {
        Engine::Log::Info(FormatString(Name() + " weapon with id " + std::to_string(id) + " not found!", "color:yellow"),
                          this);
        return;
    }
    Engine::Log::Error("Weapon Enity of id '" + std::to_string(id) + "' is " + weapon->Name(), this);
    Event(Message::WeaponChase, {weapon, weapon->ID(), weapon->WeaponClass(), weapon->Slot(), slot});
}

} // namespace Qorv
