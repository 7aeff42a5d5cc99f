#pragma once

#include "editions/idle_merge/popups/WindowShipTessark.h"
#include "engine/Fields.h"

#include <string>

namespace Qorv {

/// An upgraded ship (page UnitFreeUpgradeWow): the ship as its base shows it (picture: the icon
/// path followed by _slot_hr).
///
/// Designer fields after Window's: "txtNewUnitName", "imgNewUnitIcon", "cntCharacterPlacer".
class WindowUnitFreeUpgradeWowTessark : public WindowShipTessark {
public:
    WindowUnitFreeUpgradeWowTessark() : WindowShipTessark("hr") {}

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, txtNewUnitName);
        QORV_FIELD(v, imgNewUnitIcon);
        QORV_FIELD(v, cntCharacterPlacer);
    }

    /// "[WindowUnitFreeUpgradeWowTessark] " + the object's name.
    std::string Description() const override;
};

} // namespace Qorv
