/*
 * Finds the object under the screen centre each frame and moves a single highlight to it. OnFrame
 * casts the ray and passes the result, or null, to SetHighlighted, which compares it with the
 * weakly held previous object and does the switching and the messages.
 */
#include "action/weapons/highlight/RaycastHighlighter.h"

#include "action/units/contracts/ITeamManager.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"

namespace Qorv::HIGHLIGHTING {

void RaycastHighlighter::OnStarted() {
    screenPoint = glm::vec3(static_cast<float>(Engine::UI::Screen::Width() / 2),
                            static_cast<float>(Engine::UI::Screen::Height() / 2), 0.0f);
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) AddSubscriber(ui);
}

void RaycastHighlighter::OnFrame() {
    Engine::Camera* view = camera.Get();
    if (!view) return;
    // The lens angle is copied before the ray is built, because the ray depends on it.
    if (Engine::Camera* lens = fovCamera.Get()) view->SetFieldOfView(lens->FieldOfView());
    lastRay = view->ScreenPointToRay(screenPoint);
    IHighlightable* candidate = nullptr;
    lastHit = Engine::RaycastHit();
    if (Engine::Physics::Raycast(lastRay.origin, lastRay.direction, lastHit, MaxDistance, mask)) {
        Engine::SceneObject* root = lastHit.GetObject();
        while (root && root->Parent()) root = root->Parent();
        if (root) candidate = root->GetComponent<IHighlightable>();
    }
    SetHighlighted(candidate);
}

void RaycastHighlighter::SetHighlighted(IHighlightable* candidate) {
    IHighlightable* old = hoByHover.Get();
    // With both null, highlighting decides: true means the highlighted object was destroyed, so
    // its leaving is still told once; false means nothing changed.
    if (candidate == old && (old || !highlighting)) return;
    if (old) old->Off();
    if (highlighting) Event(Message::Highlighted, {});
    hoByHover.Reset(candidate);
    highlighting = candidate != nullptr;
    if (!candidate) return;
    auto* teams = ExtensionsBase::Instance<ITeamManager>(Qorv::StaticType::TeamManager);
    candidate->On(teams ? teams->GetColor(candidate->Team()) : Engine::UI::Color(1.0f));
    Event(Message::Highlighted, {candidate});
}

} // namespace Qorv::HIGHLIGHTING
