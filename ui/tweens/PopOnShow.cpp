/*
 * Pops the owner's scale from a value captured once at creation, so repeated shows do not add up:
 * a start of 2 grows to 2.7 by default.
 */
#include "ui/tweens/PopOnShow.h"

#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

#include <glm/glm.hpp>

namespace Qorv::UI {

void PopOnShow::OnCreated() { startScale = Owner()->LocalScale().x; }

void PopOnShow::OnEnabled() {
    TweenExtensions::TweenScale(Owner(), [] {}, startScale, startScale + startScale * scaleFactor, duration,
                                tweenMode, cycles);
}

void PopOnShow::OnDisabled() {
    TweenExtensions::StopAllTweens(Owner());
    Owner()->SetLocalScale(glm::vec3(startScale));
}

} // namespace Qorv::UI
