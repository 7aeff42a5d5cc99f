/*
 * Switches a child object on or off at a key press; the child is looked up once, on creation, and
 * its reference is tested on each press before use.
 */
#include "devtools/designer/DebugIPhoneScreen.h"

#include "engine/SceneObject.h"
#include "engine/platform/Platform.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Qorv {

void DebugIPhoneScreen::OnCreated() {
    if (Owner()) ui = Engine::Ref<Engine::SceneObject>(Owner()->Child(0));
}

void DebugIPhoneScreen::OnFrame() {
    if (!Engine::Platform::Platform::Current().Input().GetKeyDown(Engine::Platform::KeyCode::Space)) return;
    if (Engine::SceneObject* screen = ui.Get()) screen->SetActive(!screen->ActiveSelf());
}

} // namespace Qorv
