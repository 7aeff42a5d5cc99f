#pragma once

#include <glm/glm.hpp>

// Screen space and the UI canvas.
namespace Qorv::ExtensionMethods {

/// A screen position (pixels) in canvas units: divided by the UI service's scale factor K. Without
/// a UI service it is given back unchanged; so is it, after an error line, when K is not a positive
/// number.
glm::vec3 ToUI(glm::vec3 world);

} // namespace Qorv::ExtensionMethods
