/*
 * Carries a named Clamper to and from dictionaries and shows it as percent text. The constructor
 * turns a null pointer into a Clamper of zeros, because the other methods dereference value
 * without testing it.
 */
#include "data/settings/Setting.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/files/JsonConversion.h"
#include "engine/Fields.h"

#include <utility>

namespace Qorv {

using ExtensionsBase::Extract;

Setting::Setting(SettingName name, std::shared_ptr<Clamper> clamper)
    : settingName(name), value(clamper ? std::move(clamper) : std::make_shared<Clamper>(Clamper::Zero())) {}

Engine::ValueDict Setting::Serialize() const {
    Engine::ValueDict dictionary = Reference::Serialize();
    dictionary.Set("settingName", Engine::Value(static_cast<int64_t>(settingName)));
    dictionary.Set("value", Engine::Value(value->Serialize()));
    return dictionary;
}

void Setting::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Reference::Deserealize(dictionary);
    // Enum fields are stored as whole numbers and narrowed on reading.
    settingName = static_cast<SettingName>(static_cast<int32_t>(Extract<int64_t>(dictionary, "settingName")));
    value = std::make_shared<Clamper>(Extract<const Engine::ValueDict*>(dictionary, "value"));
    // Comes last because it needs the settingName just read, and it replaces whatever id the base
    // call left: 2 gives "settings.Damage".
    id = "settings." + ToString(settingName);
}

void Setting::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    QORV_FIELD(v, settingName);
    v.Field("value", *value);
}

// Only current counts, not its share of max: 0.1234 gives "12.3" and 5 gives "500".
std::string Setting::ToPercent() const { return FloatText(ExtensionMethods::Round(value->current * 100.0f, 1)); }

} // namespace Qorv
