#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Hides and shows its first child with the space key.
class DebugIPhoneScreen : public Engine::Behaviour {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> ui;
};

} // namespace Qorv
