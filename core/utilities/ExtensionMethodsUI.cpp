/*
 * Two stateless conversions toward canvas coordinates: one rescales screen pixels by the UI
 * service's factor, the other projects a world point through a camera. Both answer missing
 * services with a fallback value.
 */
#include "core/utilities/ExtensionMethodsUI.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "core/contracts/IUI.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/cameras/Camera.h"

#include <cmath>
#include <string>

namespace Qorv::ExtensionMethods {

glm::vec3 ToUI(glm::vec3 world) {
    if (!ExtensionsBase::Exists(StaticType::UI)) return world;
    IUI* ui = ExtensionsBase::Instance<IUI>(StaticType::UI);
    if (!ui) return world;
    const float k = ui->K();
    // NaN fails every comparison, so the sign test alone would let it reach the division; an
    // infinite factor would collapse finite positions to zero.
    if (!std::isfinite(k) || k <= 0.0f) {
        Engine::Log::Error(ui->Description() + ": the UI scale factor " + std::to_string(k) +
                           " is not a positive number; screen positions are taken as canvas units");
        return world;
    }
    // All three components are divided: with K = 2, (200, 100, 0) becomes (100, 50, 0).
    return world / k;
}

glm::vec2 From3DToUI(glm::vec3 world, const IMainCamera* mainCamera, const IUI*) {
    const Engine::Camera* camera = mainCamera ? mainCamera->Camera() : nullptr;
    if (!camera) {
        Engine::Log::Error(std::string("From3DToUI: ") + (mainCamera ? "the main camera service has no camera" : "no main camera service") +
                           "; the point is placed at (0, 0)");
        return glm::vec2(0.0f);
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(world);
    return {viewport.x, viewport.y};
}

} // namespace Qorv::ExtensionMethods
