/*
 * Fills a weapon's catalogue record by two routes: Load picks a few keys out of a dictionary,
 * while DeclareFields lays out the record for a field visitor that reads or writes it. Both
 * constructors allocate settings and Load replaces it only with a new object, because
 * DeclareFields dereferences it without a test.
 */
#include "action/weapons/data/WeaponSettings.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/animation/AnimatorController.h"

namespace Qorv {

WeaponSettings::WeaponSettings() : settings(std::make_unique<Qorv::Settings>()) {}

WeaponSettings::WeaponSettings(std::string name) : name(std::move(name)), settings(std::make_unique<Qorv::Settings>()) {}

Engine::AnimatorController* WeaponSettings::AnimatorController() const {
    // The contract hands out a plain pointer; controllers are never changed once made.
    return const_cast<Engine::AnimatorController*>(animatorController.get());
}

namespace {

// The numbers Load takes from a dictionary, read through the designer-field rules.
struct LoadedNumbers {
    // References, so what ReadFields stores lands directly in the WeaponSettings being loaded.
    int32_t& id;
    WeaponClass& weaponClass;
    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, weaponClass);
    }
};

} // namespace

void WeaponSettings::Load(const Engine::ValueDict& dictionary) {
    Engine::Log::Info(ExtensionMethods::Format("Try load '{0}' from dictionary: '{1}'", name, dictionary.Size()));
    const Engine::FieldSource source{name, {}, {}};
    // Only the two number keys are copied over, so ReadFields is not handed the dictionary's other
    // entries.
    Engine::ValueDict numbers;
    if (const Engine::Value* value = dictionary.Find("id")) numbers.Set("id", *value);
    if (const Engine::Value* value = dictionary.Find("weaponClass")) numbers.Set("weaponClass", *value);
    LoadedNumbers target{id, weaponClass};
    Engine::ReadFields(target, numbers, source);
    // Two shapes are accepted: a list goes to the Settings constructor, a dictionary is read field
    // by field. A value of another kind, or no value, leaves the present settings in place.
    if (const Engine::Value* value = dictionary.Find("settings")) {
        if (const Engine::ValueList* list = value->AsList()) {
            settings = std::make_unique<Qorv::Settings>(*list);
        } else if (const Engine::ValueDict* fields = value->AsDict()) {
            // Read into a fresh object and swapped in afterwards, so numbers of the old settings
            // do not linger where the dictionary leaves a key out. Pointers taken earlier from
            // Settings() dangle after the swap.
            auto loaded = std::make_unique<Qorv::Settings>();
            Engine::ReadFields(*loaded, *fields, source);
            settings = std::move(loaded);
        }
    }
}

void WeaponSettings::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, name);
    QORV_FIELD(v, id);
    // Reading takes whatever stands there and leaves the controller alone; writing writes null.
    if (!v.IsReading()) controllerReference = Engine::Value();
    v.Field("animatorController", controllerReference);
    QORV_FIELD(v, weaponClass);
    v.Field("settings", *settings);
    QORV_FIELD(v, icon);
}

} // namespace Qorv
