#include "editions/idle_merge/popups/WindowNewResearchTessark.h"

#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

void WindowShipTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    ReferenceUnit* ship = ExtensionMethods::Get<ReferenceUnit*>(parameters, 0);
    newUnit.Reset(ship);
    if (!ship) {
        Engine::Log::Warning(Description() + ": no ship kind to show", this);
        return;
    }
    Draw(*ship);
}

void WindowShipTessark::Draw(ReferenceUnit& ship) {
    Popups::ShowShip(*this, ship, txtNewUnitName.Get(), imgNewUnitIcon.Get(), quality);
    Popups::CreateCharacterRows(charDescriptors, cntCharacterPlacer.Get(), ship, *this);
}

std::string WindowNewResearchTessark::Description() const { return "[WindowNewResearchTessark] " + Name(); }

void WindowNewResearchTessark::Draw(ReferenceUnit& ship) {
    WindowShipTessark::Draw(ship);
    if (Engine::UI::Image* silhouette = imgNexUnitHiddenIcon.Get()) {
        ReferenceUnit* next = ship.NextUnit();
        if (next) UI::ShowPicture(*this, silhouette, next->IconHidden());
        if (Engine::SceneObject* holder = silhouette->Owner()->Parent()) holder->SetActive(next != nullptr);
    }
}

std::string WindowUnitFreeUpgradeWowTessark::Description() const {
    return "[WindowUnitFreeUpgradeWowTessark] " + Name();
}

} // namespace Qorv
