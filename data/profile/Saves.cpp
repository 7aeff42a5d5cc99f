/*
 * Keeps the parameters in use and moves values between callers, the registered parameter of a key
 * and the stored settings. A read registers the given parameter if its key is new, reloads the
 * registered one and returns its value; a write copies the value into the registered one and
 * stores it at once. The overloads taking a SaveKey build a parameter and follow the same path.
 */
#include "data/profile/Saves.h"

#include "data/profile/PrefsSaves.h"
#include "data/profile/SaveFloat.h"
#include "data/profile/SaveInt.h"
#include "data/profile/SaveString.h"
#include "engine/Log.h"

namespace Qorv {

namespace {

// A static inside the function is made at the first call, so use during the start-up of other
// static objects does not depend on their order.
std::unique_ptr<Saves>& InstanceSlot() {
    static std::unique_ptr<Saves> instance;
    return instance;
}

template <class T>
T Typed(SaveKey key, const SaveValue& value, const T& defaultValue, const char* kindName) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    Engine::Log::Error("Save key '" + ToString(key) + "' holds a value of kind " + SaveValueKindName(value) +
                       ", not " + kindName + ": the default is used");
    return defaultValue;
}

} // namespace

Saves& Saves::Instance() {
    std::unique_ptr<Saves>& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<PrefsSaves>();
    return *instance;
}

// Destroys the old registry, so a reference taken earlier from Instance must not be used
// afterwards.
void Saves::ResetInstance() { InstanceSlot() = std::make_unique<PrefsSaves>(); }

bool Saves::Contains(const std::string& key) const { return firstByKey.count(key) != 0; }

bool Saves::TryGetValue(const std::string& key, std::shared_ptr<SaveParameter>& parameter) const {
    auto found = firstByKey.find(key);
    parameter = found == firstByKey.end() ? nullptr : found->second;
    return parameter != nullptr;
}

void Saves::AddParameter(const std::shared_ptr<SaveParameter>& parameter) {
    if (!parameter) return;
    parameters.push_back(parameter);
    // The first registration of a key answers lookups; later duplicates only sit in the list.
    firstByKey.emplace(parameter->KeyString(), parameter);
}

// The parameter must not be null, as its key is read untested. Callers must go on with the
// returned object, which may not be the one they passed.
std::shared_ptr<SaveParameter> Saves::GetParameter(const std::shared_ptr<SaveParameter>& parameter) {
    std::shared_ptr<SaveParameter> registered;
    if (TryGetValue(parameter->KeyString(), registered)) return registered;
    AddParameter(parameter);
    return parameter;
}

void Saves::SetParameter(const std::shared_ptr<SaveParameter>& parameter) {
    if (!parameter) return;
    std::shared_ptr<SaveParameter> registered;
    if (TryGetValue(parameter->KeyString(), registered)) {
        // The registered object stays in place and takes just the value, so others holding it see
        // the change.
        if (registered != parameter) registered->SetValue(parameter->Value());
    } else {
        AddParameter(parameter);
        registered = parameter;
    }
    // Written into the stored settings at once; flushing them to storage is the engine's job.
    registered->SaveToSystem();
}

SaveValue Saves::Get(const std::shared_ptr<SaveParameter>& parameter) {
    // A default SaveValue holds its first alternative, the integer 0.
    if (!parameter) return SaveValue();
    std::shared_ptr<SaveParameter> used = Instance().GetParameter(parameter);
    used->LoadFromSystem();
    return used->Value();
}

void Saves::Set(const std::shared_ptr<SaveParameter>& parameter) { Instance().SetParameter(parameter); }

int32_t Saves::Get(SaveKey key, int32_t defaultValue) {
    // The new parameter stays registered if the key was free, and its default with it. With
    // nothing stored, a first read with default 5 returns 5, and a later read with default 9 still
    // returns 5.
    return Typed(key, Get(std::make_shared<SaveInt>(key, defaultValue)), defaultValue, "int");
}

float Saves::Get(SaveKey key, float defaultValue) {
    return Typed(key, Get(std::make_shared<SaveFloat>(key, defaultValue)), defaultValue, "float");
}

std::string Saves::Get(SaveKey key, const std::string& defaultValue) {
    return Typed(key, Get(std::make_shared<SaveString>(key, defaultValue)), defaultValue, "text");
}

void Saves::Set(SaveKey key, int32_t value) { Set(std::make_shared<SaveInt>(key, value)); }

void Saves::Set(SaveKey key, float value) { Set(std::make_shared<SaveFloat>(key, value)); }

void Saves::Set(SaveKey key, const std::string& value) { Set(std::make_shared<SaveString>(key, value)); }

} // namespace Qorv
