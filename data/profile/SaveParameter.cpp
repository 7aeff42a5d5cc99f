/*
 * Builds the stored key of a parameter chain and moves the chain's last value between memory and
 * the engine's settings store. Save and Load hand this object to Saves, which finds the registered
 * parameter with the same KeyString and calls its SaveToSystem or LoadFromSystem; WriteLastAs and
 * ReadLastAs do the typed store access for those calls. The value lives in the last element, while
 * the head fixes the key and the stored kind. The key text is kept once built, so the chain and
 * its refining values must be in place before anything asks for KeyString.
 */
#include "data/profile/SaveParameter.h"

#include "data/settings/Clamper.h"
#include "data/profile/Saves.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ISettingsStore.h"
#include "engine/Random.h"

#include <type_traits>

namespace Qorv {

namespace {

// Read when a parameter first builds its key, so a change reaches just those parameters whose
// KeyString is not yet built.
bool inEditor = false;

// The words must match those of SaveValueKindName, since one log line can show names from both.
template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else return "text";
}

// The engine store answers a Get of a key holding another kind with the default: the same reads
// for the three kinds, picked by T.
template <class T>
T ReadStored(const std::string& key, const T& defaultValue) {
    Engine::ISettingsStore& store = Engine::Settings::Current();
    if constexpr (std::is_same_v<T, int32_t>) return store.GetInt(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return store.GetFloat(key, defaultValue);
    else return store.GetString(key, defaultValue);
}

// The typed setter chosen here fixes the kind under which the store holds the key, so reads must
// use the same T.
template <class T>
void WriteStored(const std::string& key, const T& value) {
    Engine::ISettingsStore& store = Engine::Settings::Current();
    if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, value);
    else if constexpr (std::is_same_v<T, float>) store.SetFloat(key, value);
    else store.SetString(key, value);
}

} // namespace

bool RunsInEditor() { return inEditor; }

void SetRunsInEditor(bool value) { inEditor = value; }

std::string SaveValueText(const SaveValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
    return std::get<std::string>(value);
}

const char* SaveValueKindName(const SaveValue& value) {
    if (std::holds_alternative<int32_t>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "text";
}

std::string SaveParameter::ToString() {
    // -1 lies outside the drawn range, so it can mark an id not drawn yet. Nothing compares ids,
    // so two parameters may show the same one.
    if (id == -1) id = Engine::Random::Range(0, 32768);
    return std::to_string(id) + " - " + KeyString() + ": " + SaveValueText(Value());
}

void SaveParameter::Save() {
    // lock() gives null for an object no shared_ptr owns, where shared_from_this would throw; the
    // registry needs shared ownership because it keeps the parameter.
    std::shared_ptr<SaveParameter> self = weak_from_this().lock();
    if (!self) {
        Engine::Log::Error("Save parameter '" + FullKey() + "' is not shared (make it with make_shared): not saved");
        return;
    }
    Saves::Set(self);
}

// The result comes from the registered parameter. When that is another object with the same key,
// this object's own value stays as it was. An unshared object answers with its value in memory.
SaveValue SaveParameter::Load() {
    std::shared_ptr<SaveParameter> self = weak_from_this().lock();
    if (!self) {
        Engine::Log::Error("Save parameter '" + FullKey() + "' is not shared (make it with make_shared): not loaded");
        return Value();
    }
    return Saves::Get(self);
}

template <class T>
T SaveParameter::LoadAs(const T& defaultValue) {
    std::shared_ptr<SaveParameter> self = weak_from_this().lock();
    if (!self) {
        Engine::Log::Error("Save parameter '" + FullKey() + "' is not shared (make it with make_shared): not loaded");
        return defaultValue;
    }
    // Tested first because Saves::Get would answer a missing key with the registered parameter's
    // old value instead of this default. The default goes into memory and not into the store, so a
    // later call with another default still takes effect until something is saved.
    if (!Engine::Settings::Current().HasKey(KeyString())) {
        Saves::Instance().GetParameter(self)->SetValue(defaultValue);
        return defaultValue;
    }
    const SaveValue value = Saves::Get(self);
    // The last element may be of another kind than T, as each element of a chain has its own
    // class; no conversion is tried.
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    Engine::Log::Error("Save parameter '" + KeyString() + "' holds a value of kind " +
                       SaveValueKindName(value) + ", not " + KindName<T>() + ": the default is used");
    return defaultValue;
}

int32_t SaveParameter::Load(int32_t defaultValue) { return LoadAs(defaultValue); }

float SaveParameter::Load(float defaultValue) { return LoadAs(defaultValue); }

std::string SaveParameter::Load(const std::string& defaultValue) { return LoadAs(defaultValue); }

const std::string& SaveParameter::KeyString() {
    // The built text has at least the underscore, so an empty string can mean not built yet. For
    // Credits it gives "_Credits", or "ED__Credits" in the editor, with two underscores.
    if (keyString.empty()) keyString = std::string(RunsInEditor() ? "ED_" : "") + "_" + FullKey();
    return keyString;
}

std::string SaveParameter::FullKey() const {
    const std::string name = Qorv::ToString(key);
    if (!additional) return name;
    // Recurses down the chain, and the last element adds its name without its value, so saving a
    // new value does not change the key. Weapon holding 1, then Weapon holding 2, then Credits
    // gives "Weapon_1_Weapon_2_Credits".
    return name + "_" + SaveValueText(Get()) + "_" + additional->FullKey();
}

SaveValue SaveParameter::Value() const { return Last().Get(); }

void SaveParameter::SetValue(const SaveValue& value) { Last().Set(value); }

void SaveParameter::SetDepth(std::shared_ptr<SaveParameter> parameter) {
    if (!parameter) return;
    // Compares objects by address, each element of the added chain against each one from here on.
    // Testing just the first would miss a shared tail: adding C, which leads to B, to the chain A,
    // B would make B lead back to C.
    for (const SaveParameter* added = parameter.get(); added; added = added->additional.get()) {
        for (const SaveParameter* own = this; own; own = own->additional.get()) {
            if (added == own) {
                Engine::Log::Error("Save parameter '" + FullKey() + "': '" + parameter->FullKey() +
                                   "' is already in its chain and is not appended");
                return;
            }
        }
    }
    Last().additional = std::move(parameter);
}

// The walk ends because SetDepth refuses links that would close a loop.
SaveParameter& SaveParameter::Last() {
    SaveParameter* last = this;
    while (last->additional) last = last->additional.get();
    return *last;
}

const SaveParameter& SaveParameter::Last() const {
    const SaveParameter* last = this;
    while (last->additional) last = last->additional.get();
    return *last;
}

// T comes from the head and the value from the last element. When the kinds differ nothing is
// written, so the store keeps what it had under the key.
template <class T>
void SaveParameter::WriteLastAs() {
    const SaveValue value = Value();
    if (const T* typed = std::get_if<T>(&value)) {
        WriteStored<T>(KeyString(), *typed);
        return;
    }
    Engine::Log::Error("Save parameter '" + KeyString() + "' is stored as kind " + KindName<T>() +
                       ", its value is of kind " + SaveValueKindName(value) + ": not saved");
}

template <class T>
void SaveParameter::ReadLastAs() {
    SaveParameter& last = Last();
    const SaveValue value = last.Get();
    if (const T* typed = std::get_if<T>(&value)) {
        // Passing the present value as the default leaves it unchanged when the key is missing.
        last.Set(ReadStored<T>(KeyString(), *typed));
        return;
    }
    Engine::Log::Error("Save parameter '" + KeyString() + "' is stored as kind " + KindName<T>() +
                       ", its value is of kind " + SaveValueKindName(value) + ": not loaded");
}

// The template bodies are visible in this source file alone, so the kinds used by classes in other
// source files must be instantiated here or linking fails.
template void SaveParameter::WriteLastAs<int32_t>();
template void SaveParameter::WriteLastAs<float>();
template void SaveParameter::WriteLastAs<std::string>();
template void SaveParameter::ReadLastAs<int32_t>();
template void SaveParameter::ReadLastAs<float>();
template void SaveParameter::ReadLastAs<std::string>();

void SaveParameter::RefuseValue(const SaveValue& value, const char* kindName) const {
    Engine::Log::Error("Save parameter '" + FullKey() + "' holds kind " + kindName + ", a value of kind " +
                       SaveValueKindName(value) + " is refused");
}

} // namespace Qorv
