/*
 * Keeps the player's profile values in memory over the stored settings: a getter reads the
 * settings once and remembers the answer, a setter changes both. Messages arrive in Reaction,
 * which turns them into the same setter calls and sometimes raises a message of its own. Weapons
 * live in a map by slot, filled through SetWeaponToSlot whether the id was chosen, loaded or a
 * default. The profile registers itself on creation; at start it subscribes to its partners and
 * then compares the settings' version with the build's, which can clear the settings.
 */
#include "data/profile/Profile.h"

#include "core/types/Cheat.h"
#include "core/program/DevelopmentBuild.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "data/contracts/IDefaultWeapons.h"
#include "data/contracts/IStackController.h"
#include "data/profile/SaveInt.h"
#include "data/profile/SaveKey.h"
#include "data/profile/Saves.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace Qorv {

namespace {

// These values are handed to Saves::Get as the answer for a key that has nothing stored.
constexpr int32_t DefaultCredits = 1000000;
constexpr int32_t DefaultExperience = 1000000;
constexpr int32_t DefaultUnit = 0;
constexpr int32_t DefaultSlots = 1;
const std::string DefaultLogin = "Player";

// Colour of each weapon slot in the weapon-change log line, by slot number 0 to 15.
constexpr std::array<glm::vec4, 16> SlotColours{{
    {0.5f, 0.5f, 0.5f, 1.0f},     // grey
    {1.0f, 1.0f, 1.0f, 1.0f},     // white
    {0.5f, 0.75f, 0.5f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},     // blue
    {0.0f, 1.0f, 0.0f, 1.0f},     // green
    {1.0f, 0.92f, 0.016f, 1.0f},  // yellow
    {1.0f, 0.0f, 1.0f, 1.0f},     // magenta
    {0.5f, 0.5f, 0.0f, 1.0f},
    {0.0f, 0.5f, 0.5f, 1.0f},
    {0.5f, 0.0f, 0.5f, 1.0f},
    {0.5f, 0.5f, 0.5f, 1.0f},
    {0.15f, 0.15f, 0.5f, 1.0f},
    {0.15f, 0.15f, 0.25f, 1.0f},
    {0.75f, 0.15f, 0.25f, 1.0f},
    {0.75f, 0.15f, 0.75f, 1.0f},
    {0.75f, 0.75f, 0.25f, 1.0f},
}};

glm::vec4 SlotColour(WeaponSlot slot) {
    const auto index = static_cast<int32_t>(slot);
    // Slot numbers outside 0 to 15 get white instead of reading past the table.
    if (index < 0 || index >= static_cast<int32_t>(SlotColours.size())) return {1.0f, 1.0f, 1.0f, 1.0f};
    return SlotColours[static_cast<size_t>(index)];
}

// The stored-settings chain of a slot's weapon: Weapon = slot number, then Weapon = id, stored
// under "_Weapon_<slot>_Weapon".
std::shared_ptr<SaveParameter> WeaponChain(WeaponSlot slot, int32_t id) {
    // The slot number is part of the key, so slots do not overwrite each other: slot 2 with id 37
    // stores 37 under "_Weapon_2_Weapon".
    auto head = std::make_shared<SaveInt>(SaveKey::Weapon, static_cast<int32_t>(slot));
    head->SetDepth(std::make_shared<SaveInt>(SaveKey::Weapon, id));
    return head;
}

// A float from the console as a whole number, cut toward zero. Values beyond the 32-bit range are
// held at its ends: converting them directly is undefined behaviour.
int32_t TruncateToInt(float value) {
    constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    // 2^31: the first float above the range (the largest int32 is not a float).
    constexpr float beyond = 2147483648.0f;
    // 3.9 becomes 3, -3.9 becomes -3 and 3e9 becomes 2147483647. NaN fails both comparisons and
    // would reach the cast, so callers must reject it first, as ApplyCheat does.
    if (value <= lowest) return std::numeric_limits<int32_t>::min();
    if (value >= beyond) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// The order in which SendAllSlots announces the slots after Primary.
constexpr std::array<WeaponSlot, 12> AnnouncedSlots{
    WeaponSlot::Secondary, WeaponSlot::Turret, WeaponSlot::Grenade, WeaponSlot::Bags,
    WeaponSlot::Boots,     WeaponSlot::Glasses, WeaponSlot::Gloves, WeaponSlot::Helmet,
    WeaponSlot::Jacket,    WeaponSlot::Neck,    WeaponSlot::Pants,  WeaponSlot::Vest,
};

} // namespace

std::string Profile::Description() const {
    return "[" + ToString(StaticType()) + "] " + (Owner() ? Owner()->Name() : std::string());
}

// Renames the owner only. Description puts the type in brackets before that name, so it does not
// return the text set here.
void Profile::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void Profile::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // Parameters are fetched by type and then by index among that type, so in {slot, id} both the
    // slot and the id are number 0.
    switch (message) {
    case Qorv::Message::Cheat:
        ApplyCheat(parameters);
        break;
    case Qorv::Message::ZindleChase:
        unitId = Get<int32_t>(parameters, 0);
        break;
    case Qorv::Message::WeaponChase:
        // The weapon is stored without a message in answer, unlike the StackWeaponTaken case.
        SetWeaponToSlot(Get<WeaponSlot>(parameters, 0), Get<int32_t>(parameters, 0));
        break;
    case Qorv::Message::SignIn:
        // Reads the settings even when a unit is already known, so the stored number replaces one
        // received through ZindleChase, and is then announced.
        unitId = Saves::Get(SaveKey::Unit, DefaultUnit);
        Event(Qorv::Message::ZindleChase, {UnitID()});
        break;
    case Qorv::Message::ToBattle:
        // Only while stack is set does the front weapon of the stack controller replace the
        // Primary one.
        if (stack) SetWeaponToSlot(WeaponSlot::Primary, StackFirstWeapon());
        break;
    case Qorv::Message::StackWeaponTaken: {
        Engine::Log::Info(Name() + ": reaction on " + ToString(message) +
                              "; parameters: " + ExtensionMethods::ToStringDebug(parameters),
                          this);
        const auto slot = Get<WeaponSlot>(parameters, 0);
        const auto id = Get<int32_t>(parameters, 0);
        // Stored before the message goes out, so a listener that asks for the slot's weapon gets
        // the new id.
        SetWeaponToSlot(slot, id);
        Event(Qorv::Message::ProfileWeaponChase, {slot, id});
        break;
    }
    default:
        break;
    }
}

void Profile::ApplyCheat(const MessageParameters& parameters) {
    const auto cheat = ExtensionMethods::Get<Cheat>(parameters, 0);
    // Other cheats leave here silently, before the build check, so they cause no warning from the
    // profile.
    if (cheat != Cheat::Credits && cheat != Cheat::Expa) return;
    if (!IsDevelopmentBuild()) {
        Engine::Log::Warning(Description() + ": cheat " + ToString(cheat) + " ignored outside a development build",
                             this);
        return;
    }
    const auto value = ExtensionMethods::Get<float>(parameters, 0);
    if (std::isnan(value)) {
        Engine::Log::Warning(Description() + ": cheat " + ToString(cheat) + " without a number ignored", this);
        return;
    }
    if (cheat == Cheat::Credits) SetCredits(TruncateToInt(value));
    else SetExpa(TruncateToInt(value));
    // Sent after the setter, so listeners that read the profile see the new value.
    Event(Qorv::Message::UpdateProfileInfo, {});
}

int32_t Profile::Slots() {
    // -1 marks a value not yet read; Expa, Credits and UnitID use the same mark.
    if (slots == -1) slots = Saves::Get(SaveKey::Slots, DefaultSlots);
    return slots;
}

int32_t Profile::Expa() {
    if (expa == -1) expa = Saves::Get(SaveKey::Experience, DefaultExperience);
    return expa;
}

void Profile::SetExpa(int32_t value) {
    // The remembered value has to change along with the stored one, or Expa would go on returning
    // the old number.
    expa = value;
    Saves::Set(SaveKey::Experience, value);
}

int32_t Profile::Credits() {
    if (credits == -1) credits = Saves::Get(SaveKey::Credits, DefaultCredits);
    return credits;
}

void Profile::SetCredits(int32_t value) {
    credits = value;
    Saves::Set(SaveKey::Credits, value);
}

std::string Profile::Login() {
    // An empty name counts as not yet read, so after SetLogin with an empty string the next call
    // goes to the settings again.
    if (login.empty()) login = Saves::Get(SaveKey::Login, DefaultLogin);
    return login;
}

void Profile::SetLogin(const std::string& value) {
    login = value;
    Saves::Set(SaveKey::Login, value);
}

void Profile::AddExpa(int32_t delta) {
    // Held at the ends of the 32-bit range: wrapping would turn a great deal of experience into
    // a negative amount.
    const int64_t sum = static_cast<int64_t>(Expa()) + delta;
    // Starting from Expa() makes sure the stored value is loaded before adding. 2147483000 plus
    // 1000 is 2147484000 in 64 bits and is held at 2147483647.
    SetExpa(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max())));
}

int32_t Profile::UnitID() {
    if (unitId == -1) unitId = Saves::Get(SaveKey::Unit, DefaultUnit);
    return unitId;
}

void Profile::SetWeaponToSlot(WeaponSlot slot, int32_t id) {
    // Later lookups in this run are answered from the map; the chain below keeps the id for the
    // next run.
    weapons[slot] = id;
    std::shared_ptr<SaveParameter> chain = WeaponChain(slot, id);
    chain->Save();
    if (debug)
        Engine::Log::Error("SetWeaponToSlot <color=" + ExtensionMethods::ToHex(SlotColour(slot)) + ">'" +
                               ToString(slot) + "'</color> as " + std::to_string(id),
                           this);
}

int32_t Profile::GetWeaponIdInSlot(WeaponSlot slot) {
    // A slot already in the map is answered without touching the settings or the entity database.
    if (const auto known = weapons.find(slot); known != weapons.end()) return known->second;
    int32_t defaultId = 0;
    if (ExtensionsBase::Exists(Qorv::StaticType::Entities))
        if (auto* entities = ExtensionsBase::Instance<IDefaultWeapons>(Qorv::StaticType::Entities))
            defaultId = entities->GetDefaultWeaponInSlot(slot);
    // Load gets the default as its fallback, so a stored id wins over the database's weapon.
    const int32_t id = WeaponChain(slot, defaultId)->Load(defaultId);
    // Remembers and also stores the result. A default is thereby fixed for the slot: if the
    // database later names another weapon, this slot keeps the id stored here.
    SetWeaponToSlot(slot, id);
    return id;
}

bool Profile::ItemUsed(int32_t id) {
    // Loads nothing: a stored weapon counts only once its slot has been asked for or set in this
    // run.
    for (const auto& [slot, weapon] : weapons)
        if (weapon == id) return true;
    return false;
}

int32_t Profile::GetItemIdInSlot(CustomizeType type) { return GetWeaponIdInSlot(ExtensionMethods::ToSlot(type)); }

// Customization types that map to one slot share its weapon, so setting one replaces the other's.
// No message is raised.
void Profile::SetItemIdToSlot(CustomizeType type, int32_t id) { SetWeaponToSlot(ExtensionMethods::ToSlot(type), id); }

void Profile::SendSlot(WeaponSlot slot, int32_t id) {
    // -1 asks for the slot's own weapon, which may load and store it on the way.
    if (id == -1) id = GetWeaponIdInSlot(slot);
    Event(Qorv::Message::WeaponChase, {slot, id});
}

Engine::Routine Profile::SendAllSlots() {
    // Nothing is announced before the next frame.
    co_await Engine::NextFrame{};
    // Primary goes first and prefers the stack's front weapon. Without one, StackFirstWeapon gives
    // -1 and SendSlot falls back to the slot's own weapon.
    SendSlot(WeaponSlot::Primary, StackFirstWeapon());
    for (WeaponSlot slot : AnnouncedSlots) SendSlot(slot);
}

int32_t Profile::StackFirstWeapon() {
    // -1 stands for no controller as well as for an empty stack; 0 would not do, since it is used
    // as a weapon id when there is no database.
    if (!ExtensionsBase::Exists(Qorv::StaticType::StackController)) return -1;
    auto* stackController = ExtensionsBase::Instance<IStackController>(Qorv::StaticType::StackController);
    if (!stackController) return -1;
    const auto& items = stackController->StackBase();
    return items.empty() ? -1 : items.front().weaponId;
}

void Profile::OnCreated() { RegisterInstance(); }

void Profile::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Console, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // The link runs both ways: the line above lets the profile hear the UI, this one lets the UI
    // hear the profile, if it exists by now.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    CheckVersion();
}

void Profile::CheckVersion() {
    IDevelopmentInfo* info = ExtensionsBase::Exists(Qorv::StaticType::DevelopmentInfo)
                                 ? ExtensionsBase::Instance<IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo)
                                 : nullptr;
    // Without a build version there is nothing to compare: the stored settings (the player's
    // credits, weapons and options) are kept rather than wiped on a guess.
    if (!info) {
        Engine::Log::Warning(Description() + ": no development-info service, the stored settings' version is not checked",
                             this);
        return;
    }
    const std::string build = info->Version();
    if (build.empty()) {
        Engine::Log::Warning(Description() + ": the build version is empty, the stored settings' version is not checked",
                             this);
        return;
    }
    // An empty string stands for no stored version. Stored "1.2" with build "1.3" clears the
    // settings and writes "1.3"; an empty one only writes "1.3"; an equal one changes nothing.
    const std::string stored = Saves::Get(SaveKey::Version, std::string());
    if (stored == build) return;
    // A first start (or settings written before versions were kept) has no stored version: there
    // is nothing of an older build to clear, and the settings already there are kept.
    if (!stored.empty()) {
        // Clears all the stored settings, not just the profile's keys; the fields of this object
        // are not touched.
        Engine::Settings::Current().DeleteAll();
        Engine::Log::Error(ExtensionMethods::Format("New version '{0}' is not equal old '{1}'!", build, stored), this);
    }
    // Must follow DeleteAll, which would otherwise remove the version just written and leave the
    // next start with none to compare.
    Saves::Set(SaveKey::Version, build);
}

// Subscriptions are dropped first and the registration last, the reverse of the order in which
// they were made.
void Profile::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Console, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::StackController, this);
    UnregisterInstance();
}

} // namespace Qorv
