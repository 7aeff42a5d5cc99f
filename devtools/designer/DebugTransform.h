#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "ui/pages/Window.h"

#include <glm/glm.hpp>

namespace Qorv {

/// Shows its object's placement for inspection: every frame, after the others, it copies the
/// world and local position, rotation (Euler angles in degrees) and scale into its fields.
class DebugTransform : public Engine::Behaviour {
public:
    glm::vec3 globalPosition{0.0f};
    glm::vec3 localPosition{0.0f};
    glm::vec3 globalRotation{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 globalScale{1.0f};
    glm::vec3 localScale{1.0f};

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, globalPosition);
        QORV_FIELD(v, localPosition);
        QORV_FIELD(v, globalRotation);
        QORV_FIELD(v, localRotation);
        QORV_FIELD(v, globalScale);
        QORV_FIELD(v, localScale);
    }

protected:
    void OnLateFrame() override;
};

/// Shows the alpha hit-test threshold of the image on its object (negative infinity without one).
class DebugAlphaHitTestMinimumThreshold : public Engine::Behaviour {
public:
    float value = 0.0f;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, value); }

protected:
    void OnFrame() override;
};

/// Hides and shows its first child with the space key.
class DebugIPhoneScreen : public Engine::Behaviour {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::SceneObject> ui;
};

// Behaviours without fields or work, kept so that scenes that name them still load.
class WindowLocation : public UI::Window {};
class WorkSpaceView : public Engine::Behaviour {};
class FPBodyAnimator : public Engine::Behaviour {};
class PanelLocations : public Engine::Behaviour {};
class PortalsController : public Engine::Behaviour {};
class ProfileCards : public Engine::Behaviour {};
class Test : public Engine::Behaviour {};
class TestCompression : public Engine::Behaviour {};
class WindowChooseMiniGame : public Engine::Behaviour {};
class WindowLoadingScreenPlaceholder : public Engine::Behaviour {};
class WindowVictory : public Engine::Behaviour {};

} // namespace Qorv
