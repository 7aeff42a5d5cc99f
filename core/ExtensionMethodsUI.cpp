/*
 * Converts screen pixels to canvas units, asking the UI service for its scale on every call.
 */
#include "core/ExtensionMethodsUI.h"

#include "core/ExtensionsBase.h"
#include "core/IUI.h"
#include "core/StaticType.h"
#include "engine/Log.h"

#include <cmath>
#include <string>

namespace Qorv::ExtensionMethods {

glm::vec3 ToUI(glm::vec3 world) {
    if (!ExtensionsBase::Exists(StaticType::UI)) return world;
    IUI* ui = ExtensionsBase::Instance<IUI>(StaticType::UI);
    if (!ui) return world;
    const float k = ui->K();
    // Keeps zero, negative, infinite and NaN scales out of the division; a scale of 2 turns (200,
    // 100, 0) into (100, 50, 0).
    if (!std::isfinite(k) || k <= 0.0f) {
        Engine::Log::Error(ui->Description() + ": the UI scale factor " + std::to_string(k) +
                           " is not a positive number; screen positions are taken as canvas units");
        return world;
    }
    return world / k;
}

} // namespace Qorv::ExtensionMethods
