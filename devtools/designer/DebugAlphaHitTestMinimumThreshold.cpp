/*
 * Copies the image's threshold into a declared field on each frame; the image is looked up every
 * time, so one added or removed later is noticed.
 */
#include "devtools/designer/DebugAlphaHitTestMinimumThreshold.h"

#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Qorv {

void DebugAlphaHitTestMinimumThreshold::OnFrame() {
    const Engine::UI::Image* image = Owner() ? Owner()->GetComponent<Engine::UI::Image>() : nullptr;
    value = image ? image->AlphaHitTestMinimumThreshold() : -std::numeric_limits<float>::infinity();
}

} // namespace Qorv
