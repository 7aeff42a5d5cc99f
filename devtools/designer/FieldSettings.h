#pragma once

#include "engine/EnumNames.h"
#include "engine/Fields.h"

#include <cstdint>
#include <string>

namespace Qorv::EDITOR {

/// The kind of a field in a data-editing window.
QORV_ENUM(FieldType, int32_t, None = 0, Requirement = 1, Vector = 2, Price = 3, Sprite = 4, Collection = 5, Label = 6,
          Grades = 7)

/// How one field is shown: its column width, hint and kind.
class FieldSettings {
public:
    FieldSettings() = default;
    /// A field of a kind and width, its hint the field's name.
    FieldSettings(std::string field, Qorv::EDITOR::FieldType type, int size)
        : field(field), size(size), hint(std::move(field)), fieldType(type) {}

    const std::string& Field() const { return field; }
    int Size() const { return size; }
    const std::string& Hint() const { return hint; }
    bool FullInfo() const { return fullInfo; }
    Qorv::EDITOR::FieldType FieldType() const { return fieldType; }
    void SetFieldType(Qorv::EDITOR::FieldType value) { fieldType = value; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, field);
        QORV_FIELD(v, size);
        QORV_FIELD(v, hint);
        QORV_FIELD(v, fullInfo);
        QORV_FIELD(v, fieldType);
    }

private:
    std::string field;
    int size = 0;
    std::string hint;
    bool fullInfo = true;
    Qorv::EDITOR::FieldType fieldType = Qorv::EDITOR::FieldType::None;
};

} // namespace Qorv::EDITOR
