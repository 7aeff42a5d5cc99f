#pragma once

#include "core/types/UIItemType.h"
#include "editions/minor/ItemChoiceToggle.h"
#include "engine/ui/Text.h"

namespace Qorv::BRINDO {
class DataCube;
}

namespace Qorv::CUBES {

/// A block kind of the cube palette (UIItemType::ItemCube). Initialize [record, toggle group,
/// index]: without a DataCube nothing happens; otherwise the toggle follows the record's use, the
/// number shows the 0-based index and the item shows the kind's name and icon.
///
/// Designer fields after ItemChoiceToggle's: "number".
class ItemCube : public ItemChoiceToggle {
public:
    Engine::Ref<Engine::UI::Text> number;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemChoiceToggle::DeclareFields(v);
        QORV_FIELD(v, number);
    }

    void Initialize(const MessageParameters& parameters) override;
    UIItemType ItemType() const override { return UIItemType::ItemCube; }
    /// Shows the kind's translated name and its icon.
    void UpdateInfo();
    BRINDO::DataCube* Record() const { return dataCube.Get(); }

protected:
    void OnToogle(bool value) override;

private:
    Engine::Ref<BRINDO::DataCube> dataCube;
};

} // namespace Qorv::CUBES
