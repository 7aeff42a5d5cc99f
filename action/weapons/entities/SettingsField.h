#pragma once

#include "data/settings/Settings.h"
#include "engine/Fields.h"

#include <string>
#include <string_view>

namespace Qorv {

/// Declares a field that holds a whole Settings collection (which cannot be copied, so the visitor
/// cannot take it as a member): it is written as the collection's dictionary and read back into
/// the given set. where names the record in error lines.
inline void DeclareSettingsField(Engine::FieldVisitor& v, std::string_view name, Settings& settings,
                                 const std::string& where) {
    Engine::ValueDict fields;
    if (!v.IsReading()) fields = Engine::WriteFields(settings);
    v.Field(name, fields);
    if (v.IsReading() && !fields.Empty())
        Engine::ReadFields(settings, fields, Engine::FieldSource{where + "." + std::string(name), {}, {}});
}

} // namespace Qorv
