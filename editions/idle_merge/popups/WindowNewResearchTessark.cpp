/*
 * Extends the drawing of WindowShipTessark with the next ship's silhouette, in a Draw override
 * that the base's AfterShow calls.
 */
#include "editions/idle_merge/popups/WindowNewResearchTessark.h"

#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

std::string WindowNewResearchTessark::Description() const { return "[WindowNewResearchTessark] " + Name(); }

void WindowNewResearchTessark::Draw(ReferenceUnit& ship) {
    WindowShipTessark::Draw(ship);
    if (Engine::UI::Image* silhouette = imgNexUnitHiddenIcon.Get()) {
        ReferenceUnit* next = ship.NextUnit();
        if (next) UI::ShowPicture(*this, silhouette, next->IconHidden());
        // Set both ways, so a holder hidden for one ship comes back for another that has a next
        // kind.
        if (Engine::SceneObject* holder = silhouette->Owner()->Parent()) holder->SetActive(next != nullptr);
    }
}

} // namespace Qorv
