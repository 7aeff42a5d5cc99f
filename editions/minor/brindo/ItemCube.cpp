/*
 * Links a palette toggle to a player record: Initialize copies the record's use into the toggle,
 * and OnToogle writes later switches back.
 */
#include "editions/minor/brindo/ItemCube.h"

#include "editions/minor/brindo/DataCube.h"
#include "editions/minor/brindo/ReferenceCube.h"

#include <string>

namespace Qorv::CUBES {

void ItemCube::Initialize(const MessageParameters& parameters) {
    BRINDO::DataCube* record = ExtensionMethods::Get<BRINDO::DataCube*>(parameters, 0);
    // Reset even with null, so an item initialised again drops its former record.
    dataCube.Reset(record);
    if (!record) return;
    BindToggle(record->Used(), parameters);
    if (Engine::UI::Text* label = number.Get()) label->SetText(std::to_string(ExtensionMethods::Get<int>(parameters, 0)));
    UpdateInfo();
}

void ItemCube::UpdateInfo() {
    BRINDO::DataCube* record = dataCube.Get();
    BRINDO::ReferenceCube* cube = record ? record->Cube() : nullptr;
    if (cube) ShowRecord(cube->Name(), cube->Icon());
}

void ItemCube::OnToogle(bool value) {
    // Switching off is written too, clearing the flag of a kind no longer chosen.
    if (BRINDO::DataCube* record = dataCube.Get()) record->SetUse(value);
}

} // namespace Qorv::CUBES
