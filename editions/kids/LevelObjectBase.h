#pragma once

#include "editions/kids/LevelType.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Qorv::ZIVIDA {

/// The designer asset of one mini-level, loaded by path through the resources loader
/// ("<path>.json", a dictionary of its fields). The game manager reads only windowPath, the panel
/// template it creates for the level; each panel reads the rest of its own asset.
///
/// Designer fields: "type" (None), "windowPath". A file may carry further fields of the panel's own
/// asset kind; they are kept in Fields() for the panel that reads them.
class LevelObjectBase : public Engine::Object {
public:
    LevelType type = LevelType::None;
    std::string windowPath;

    std::string Name() const override { return name; }
    /// The whole dictionary of the asset file.
    const Engine::ValueDict& Fields() const { return fields; }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, type);
        QORV_FIELD(v, windowPath);
    }

    /// Reads the asset at the resource path ("<path>.json"); nullptr (reported by the asset loader)
    /// when there is none.
    static std::unique_ptr<LevelObjectBase> Load(std::string_view resourcePath);
    /// An asset made in memory from a dictionary, named like the resource path it stands for.
    static std::unique_ptr<LevelObjectBase> FromFields(std::string name, Engine::ValueDict fields);

private:
    std::string name;
    Engine::ValueDict fields;
};

} // namespace Qorv::ZIVIDA
