#include "editions/shooter/battle/hud/Crosshair.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Qorv::UI {

std::string Crosshair::Description() const { return "[Crosshair] " + Owner()->Name(); }

void Crosshair::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void Crosshair::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void Crosshair::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::Zoom) {
        if (Engine::UI::Image* shown = image.Get()) shown->SetEnabled(!ExtensionMethods::Get<bool>(parameters, 0));
    } else if (message == Qorv::Message::Shot) {
        // A designer step of zero or less puts the spread at its cap in one shot.
        const float step = dumpDelta > 0.0f ? dumpForce / dumpDelta : dumpForce;
        currentValue = std::min(dumpForce, currentValue + step);
    }
}

void Crosshair::OnFrame() {
    currentValue = std::max(0.0f, currentValue - dumpTime * static_cast<float>(Engine::Time::DeltaTime()));
    const glm::vec3 scale = Owner()->LocalScale();
    const glm::vec3 spread{1.0f + currentValue, 1.0f + currentValue, scale.z};
    // A still crosshair leaves its transform (and the canvas layout) alone.
    if (spread != scale) Owner()->SetLocalScale(spread);
}

} // namespace Qorv::UI
