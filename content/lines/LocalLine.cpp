/*
 * Keeps one line object in step with the weapon's messages, reusing it while it lives and
 * reshaping it for each new set of points.
 */
#include "content/lines/LocalLine.h"

#include "core/bus/ISender.h"
#include "content/lines/Lines.h"

#include <vector>

namespace Qorv {

namespace {

constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};

std::vector<ISender*> SendersOf(Engine::SceneObject* object) {
    return object ? object->GetComponents<ISender>() : std::vector<ISender*>{};
}

} // namespace

void LocalLine::OnStarted() {
    for (ISender* sender : SendersOf(weapon.Get())) sender->AddSubscriber(this);
}

void LocalLine::OnDestroyed() {
    for (ISender* sender : SendersOf(weapon.Get())) sender->RemoveSubscriber(this);
}

void LocalLine::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::WeaponPrepared) {
        // The 10 seconds run from creation, and later messages do not extend them. A line whose
        // object is already being destroyed may still be reached through the Ref, so it is
        // replaced too. The length of 1 is overwritten by SetPositions below.
        if (!line.Get() || line->Owner()->IsDestroying()) line.Reset(Lines::Create(Owner(), 1.0f, Red, Red, 10.0f));
        Engine::LineRenderer* current = line.Get();
        if (!current) return;
        current->Owner()->SetActive(true);
        current->SetPositions(ExtensionMethods::Get<std::vector<glm::vec3>>(parameters, 0));
    } else if (message == Qorv::Message::WeaponUsed) {
        if (Engine::LineRenderer* current = line.Get()) current->Owner()->SetActive(false);
    }
}

} // namespace Qorv
