/*
 * Deactivates its owner at start when the current platform reports no window; otherwise leaves it
 * untouched.
 */
#include "ui/options/ShowInWindowOnly.h"

#include "engine/SceneObject.h"
#include "engine/platform/Platform.h"

namespace Qorv::UI {

void ShowInWindowOnly::OnStarted() {
    if (Engine::Platform::Platform::Current().HasWindow()) return;
    if (Engine::SceneObject* object = Owner()) object->SetActive(false);
}

} // namespace Qorv::UI
