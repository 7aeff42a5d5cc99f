/*
 * Keeps the ownership state of a shop item in memory, backed by one stored integer, and moves it
 * between states as the player buys, sells, selects or ranks up. Methods that act on the state
 * call Load first, which reads storage once and is a cheap test afterwards. Most transitions then
 * go through Change, which remembers the previous state and saves. Money moves through the profile
 * service, and a missing service is treated as a null pointer.
 */
#include "action/match/shop/ShopEntity.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/contracts/IStackController.h"
#include "data/profile/IProfile.h"
#include "data/profile/SaveInt.h"
#include "engine/Log.h"

#include <cmath>

namespace Qorv {

namespace {

// What a sale pays back of the price.
constexpr double SellShare = 0.8;

template <class T>
T* Service(StaticType type) {
    // Existence is asked first, so a service that is not registered gives null without a call to
    // Instance.
    return ExtensionsBase::Exists(type) ? dynamic_cast<T*>(ExtensionsBase::Instance(type)) : nullptr;
}

} // namespace

void ShopEntity::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, isAvailable);
    QORV_FIELD(v, title);
    QORV_FIELD(v, description);
    QORV_FIELD(v, id);
    QORV_FIELD(v, level);
    QORV_FIELD(v, icon);
    QORV_FIELD(v, itemType);
    QORV_FIELD(v, hangarTemplate);
    QORV_FIELD(v, battleTemplate);
    QORV_FIELD(v, settings);
    QORV_FIELD(v, itemShopType);
    QORV_FIELD(v, cost);
    QORV_FIELD(v, defaultState);
    QORV_FIELD(v, group);
    QORV_FIELD(v, slot);
}

void ShopEntity::Load() const {
    // The save object doubles as the "already loaded" mark; it and the state are mutable so that
    // const getters can load on demand.
    if (saveParameter) return;
    saveParameter = std::make_shared<SaveInt>(SaveKey::ItemShop, id);
    saveParameter->SetDepth(std::make_shared<SaveInt>(SaveKey::Status, static_cast<int32_t>(defaultState)));
    const int32_t stored = saveParameter->Load(static_cast<int32_t>(defaultState));
    const auto state = static_cast<ItemShopState>(stored);
    // A number outside the enum is replaced in memory only; storage keeps it until the next save.
    if (!Engine::EnumNames<ItemShopState>::IsDefined(state)) {
        Engine::Log::Error("[Shop Entity] " + title + ": stored state " + std::to_string(stored) +
                           " is no state; read as " + ToString(defaultState));
        currentState = defaultState;
    } else {
        currentState = state;
    }
    if ((currentState == ItemShopState::Selected || currentState == ItemShopState::Available) &&
        itemShopType == Qorv::ItemShopType::ItemPrimary) {
        // The weapon stack can raise Available to Selected here, but does not lower Selected when
        // the weapon is in no slot. The result is not saved at this point.
        if (auto* stack = Service<IStackController>(StaticType::StackController))
            if (stack->GetSlotID(id) >= 0) currentState = ItemShopState::Selected;
    }
}

void ShopEntity::Save() const {
    if (!saveParameter) Load();
    saveParameter->SetValue(static_cast<int32_t>(currentState));
    saveParameter->Save();
}

ItemShopState ShopEntity::State() const {
    Load();
    return currentState;
}

void ShopEntity::SetState(ItemShopState value) {
    // Loading first matters: otherwise a later first Load would overwrite the new value with the
    // stored one.
    Load();
    currentState = value;
    Save();
}

// Neither loads nor saves, so a first Load after this call replaces the state in memory with the
// stored one, or with this default when nothing is stored.
void ShopEntity::SetDefaultState(ItemShopState state) {
    defaultState = state;
    currentState = state;
}

int32_t ShopEntity::Price() const { return cost.GetCost(ValutaName::Credits); }

void ShopEntity::Change(ItemShopState next) {
    lastState = currentState;
    currentState = next;
    Save();
}

bool ShopEntity::IsBuyAvailable() const {
    Load();
    // Only a negative price is refused, so an item priced at 0 can be had for free.
    if (currentState != ItemShopState::Priced || Price() < 0) return false;
    auto* profile = Service<IProfile>(StaticType::Profile);
    return profile && profile->Credits() >= Price();
}

void ShopEntity::Buy() {
    Load();
    if (!IsBuyAvailable()) {
        Engine::Log::Info("[Shop Entity] " + ExtensionMethods::Translate(title) + " come to Buy with non priced state!");
        return;
    }
    auto* profile = Service<IProfile>(StaticType::Profile);
    // IsBuyAvailable has just found a profile with enough credits, so there is no null test here
    // and the balance cannot fall below 0.
    profile->SetCredits(profile->Credits() - Price());
    Change(ItemShopState::Available);
}

void ShopEntity::Sell() {
    Load();
    if (currentState != ItemShopState::Available && currentState != ItemShopState::Selected) {
        Engine::Log::Info("[Shop Entity] " + ExtensionMethods::Translate(title) + " come to Sell with non priced state!");
        return;
    }
    // The fraction is dropped: a price of 99 gives 79.2 and pays back 79.
    if (auto* profile = Service<IProfile>(StaticType::Profile); profile && Price() > 0)
        profile->SetCredits(profile->Credits() + static_cast<int32_t>(std::trunc(Price() * SellShare)));
    Change(ItemShopState::Priced);
}

void ShopEntity::Unlock() {
    Load();
    if (currentState == ItemShopState::Locked) Change(ItemShopState::Priced);
}

void ShopEntity::Select() {
    Load();
    if (currentState == ItemShopState::Available && itemShopType != Qorv::ItemShopType::ItemEmpty)
        Change(ItemShopState::Selected);
}

void ShopEntity::Deselect() {
    Load();
    if (currentState == ItemShopState::Selected) Change(ItemShopState::Available);
}

void ShopEntity::SetEntityStatus() {
    Load();
    if (currentState != ItemShopState::Available && currentState != ItemShopState::Selected) {
        auto* ranks = Service<IRankSystem>(StaticType::RankSystem);
        IRank* rank = ranks ? ranks->Current() : nullptr;
        if (rank && rank->Level() >= level) {
            currentState = ItemShopState::Priced;
            Save();
            // The mark needs an earlier call that saw the item Locked. With level 5, a call at
            // rank level 3 leaves it Locked and records that; the next call at level 5 prices it
            // and marks it new. On the very first call lastState is still Priced, so nothing is
            // marked.
            if (lastState == ItemShopState::Locked) isNew = true;
        }
    }
    lastState = currentState;
}

} // namespace Qorv
