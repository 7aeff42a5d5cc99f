#pragma once

#include "engine/Fields.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Qorv {

/// Designer objects that are shared (records of a collection) or may be absent (a collection of a
/// container, the settings of an upgrade) are held by std::shared_ptr; the designer-field reader
/// knows only values. These adapters read such a member in place: an absent key leaves it as it
/// is, a present one makes the object when there is none and reads its fields.
template <class T>
struct DesignerPointer {
    std::shared_ptr<T> pointer;

    void DeclareFields(Engine::FieldVisitor& v) {
        if (!pointer) {
            // Writing an absent object gives an empty dictionary.
            if (!v.IsReading()) return;
            pointer = std::make_shared<T>();
        }
        pointer->DeclareFields(v);
    }
};

/// Declares a nullable designer object as a nested dictionary.
template <class T>
void DeclarePointerField(Engine::FieldVisitor& v, std::string_view name, std::shared_ptr<T>& member) {
    DesignerPointer<T> slot{member};
    v.Field(name, slot);
    member = std::move(slot.pointer);
}

/// Declares a list of shared designer records as a list of dictionaries. A bad element is reported
/// by the reader and left out.
template <class T>
void DeclareListField(Engine::FieldVisitor& v, std::string_view name, std::vector<std::shared_ptr<T>>& member) {
    std::vector<DesignerPointer<T>> slots;
    slots.reserve(member.size());
    for (const auto& element : member)
        if (element) slots.push_back(DesignerPointer<T>{element});
    v.Field(name, slots);
    if (!v.IsReading()) return;
    member.clear();
    member.reserve(slots.size());
    for (auto& slot : slots)
        if (slot.pointer) member.push_back(std::move(slot.pointer));
}

} // namespace Qorv
