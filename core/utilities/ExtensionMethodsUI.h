#pragma once

#include <glm/glm.hpp>

namespace Qorv {
class IMainCamera;
class IUI;
} // namespace Qorv

// Screen space and the UI canvas.
namespace Qorv::ExtensionMethods {

/// A screen position (pixels) in canvas units: divided by the UI service's scale factor K. Without
/// a UI service it is given back unchanged; so is it, after an error line, when K is not a positive
/// number.
glm::vec3 ToUI(glm::vec3 world);

/// The viewport position of a world point as the main camera service's camera sees it: x and y
/// from 0 to 1 across the visible area (outside for points off the view). The router argument takes
/// no part. Without a main camera service or a camera it gives (0, 0) after an error line.
glm::vec2 From3DToUI(glm::vec3 world, const IMainCamera* mainCamera, const IUI* ui);

} // namespace Qorv::ExtensionMethods
