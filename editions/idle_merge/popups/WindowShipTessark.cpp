/*
 * Keeps the ship kind given as the first parameter and draws it. AfterShow calls the virtual Draw,
 * so a derived window can add its own parts to the name, picture and rows drawn here.
 */
#include "editions/idle_merge/popups/WindowShipTessark.h"

#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"

namespace Qorv {

void WindowShipTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    ReferenceUnit* ship = ExtensionMethods::Get<ReferenceUnit*>(parameters, 0);
    // Stored even when null, so no ship of an earlier showing is kept.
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

} // namespace Qorv
