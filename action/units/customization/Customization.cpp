/*
 * Draws one material for all parts: with 10 variants, 0 to 9 becomes number 1 to 10.
 */
#include "action/units/customization/Customization.h"

#include "engine/Random.h"

namespace Qorv {

void Customization::OnStarted() {
    const int material = Engine::Random::Range(0, materialVariants);
    for (CustomizeSkin& part : skin) part.Apply(material + 1, meshesPath, materialsPath);
}

} // namespace Qorv
