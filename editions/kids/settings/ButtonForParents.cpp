/*
 * Links a button to the parents' gate: a gate set by the designer is kept, otherwise the first one
 * found under the scene's roots is taken, and a click without a gate only logs an error.
 */
#include "editions/kids/settings/ButtonForParents.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::ZIVIDA {

void ButtonForParents::OnStarted() {
    if (!panelParentsControl && GetWorld()) {
        for (Engine::SceneObject* root : GetWorld()->Roots())
            if (PanelParentsControl* found = root->GetComponentInChildren<PanelParentsControl>(true)) {
                panelParentsControl.Reset(found);
                break;
            }
    }
    if (PanelParentsControl* gate = panelParentsControl.Get()) gate->Active(false);
}

void ButtonForParents::OnClick() {
    if (PanelParentsControl* gate = panelParentsControl.Get()) gate->Appear();
    else Engine::Log::Error("[ButtonForParents] no parents' gate in the scene", this);
}

} // namespace Qorv::ZIVIDA
