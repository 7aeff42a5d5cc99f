#pragma once

#include "core/types/AssetBundleType.h"
#include "engine/Fields.h"
#include "engine/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Qorv {

/// Single objects of the action editions kept as JSON files, grouped by asset bundle kind: the file
/// of object path P of kind K is <data folder>/assetbundles/K/json/<k in lower case>/P.json.
/// An object is written and read through its designer-field declaration (DeclareFields).
class IJsonParcer {
public:
    virtual ~IJsonParcer() = default;

    /// Writes the object's fields as the whole file of (type, path); false (logged) when the path
    /// is refused or the write fails.
    template <Engine::DeclaresFields T>
    bool SaveData(const T& object, AssetBundleType type, std::string_view path) {
        return SaveFields(Engine::WriteFields(object), type, path);
    }

    /// A new T read from the file of (type, path). A missing or unusable file gives a T with its
    /// defaults (an unusable one is moved aside first, or, when it cannot be, never saved over in
    /// this run); a refused path gives nullptr.
    template <Engine::DeclaresFields T>
    std::unique_ptr<T> GetData(AssetBundleType type, std::string_view path) {
        std::optional<Engine::ValueDict> fields = LoadFields(type, path);
        if (!fields) return nullptr;
        auto object = std::make_unique<T>();
        Engine::ReadFields(*object, *fields, Engine::FieldSource{std::string(path), {}, {}});
        return object;
    }

    /// The writing step of SaveData, for a dictionary of fields.
    virtual bool SaveFields(const Engine::ValueDict& fields, AssetBundleType type, std::string_view path) = 0;
    /// The reading step of GetData: the fields in the file (empty for a missing or unreadable one),
    /// nullopt for a refused path.
    virtual std::optional<Engine::ValueDict> LoadFields(AssetBundleType type, std::string_view path) = 0;
};

} // namespace Qorv
