#pragma once

#include "editions/idle_merge/popups/WindowShipTessark.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace Qorv {

/// A ship kind owned for the first time (page NewResearch): the ship as its base shows it
/// (picture: the icon path followed by _slot), and the silhouette of the next ship kind, whose
/// holder is hidden for the highest kind.
///
/// Designer fields after Window's: "txtNewUnitName", "imgNewUnitIcon", "imgNexUnitHiddenIcon"
/// (the silhouette; its parent object is shown or hidden), "cntCharacterPlacer".
class WindowNewResearchTessark : public WindowShipTessark {
public:
    Engine::Ref<Engine::UI::Image> imgNexUnitHiddenIcon;

    WindowNewResearchTessark() : WindowShipTessark("") {}

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, txtNewUnitName);
        QORV_FIELD(v, imgNewUnitIcon);
        QORV_FIELD(v, imgNexUnitHiddenIcon);
        QORV_FIELD(v, cntCharacterPlacer);
    }

    /// "[WindowNewResearchTessark] " + the object's name.
    std::string Description() const override;

protected:
    void Draw(ReferenceUnit& ship) override;
};

} // namespace Qorv
