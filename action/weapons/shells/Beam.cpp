/*
 * Shows a laser while the fire button is held and fits its length to what it hits. Button messages
 * switch the object on and off, and each frame scrolls the texture, casts a ray and moves the
 * line's end and the impact marker to the same point.
 */
#include "action/weapons/shells/Beam.h"

#include "action/weapons/behaviour/WeaponBehavior.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace Qorv {

void Beam::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, line);
    QORV_FIELD(v, weaponBehavior);
    QORV_FIELD(v, transform);
    QORV_FIELD(v, mask);
    QORV_FIELD(v, impact);
}

void Beam::OnStarted() {
    if (Engine::LineRenderer* drawn = line.Get()) material = drawn->Material();
    if (WeaponBehavior* weapon = weaponBehavior.Get()) weapon->AddSubscriber(this);
    ExtensionsBase::AddSubscriber(StaticType::Input, this);
    // Hidden until the first press; the subscriptions made above let Reaction switch it on again.
    Owner()->SetActive(false);
}

void Beam::OnDestroyed() {
    if (WeaponBehavior* weapon = weaponBehavior.Get()) weapon->RemoveSubscriber(this);
    ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
}

void Beam::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Button) return;
    const ButtonMessage button = ButtonMessage::Read(parameters);
    if (button.key != ButtonKey::Fire1) return;
    // Any mode other than Up turns the beam on, so a repeated message while it is held changes
    // nothing.
    Owner()->SetActive(button.mode != ButtonMode::Up);
}

void Beam::OnFrame() {
    // Scaled by frame time, so the scroll doesn't depend on the frame rate: at speed 6, a frame of
    // 0.05 s adds 0.3.
    offset.x += speed * static_cast<float>(Engine::Time::DeltaTime());
    if (material) material->SetMainTextureOffset(offset);
    Engine::SceneObject* from = transform ? transform.Get() : Owner();
    const glm::vec3 forward = from->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    Engine::RaycastHit hit;
    // When the ray meets nothing, the beam is drawn at its full reach.
    const float length = Engine::Physics::Raycast(from->Position(), forward, hit, Reach, mask) ? hit.distance : Reach;
    // A distance along local z, not a world position; EndPoint returns it in this form.
    position = glm::vec3(0.0f, 0.0f, length);
    if (Engine::LineRenderer* drawn = line.Get()) {
        // Index 1 must exist before it is set; point 0, the line's start, is left as it was.
        if (drawn->PositionCount() < 2) drawn->SetPositionCount(2);
        drawn->SetPosition(1, position);
    }
    if (Engine::SceneObject* end = impact.Get()) end->SetLocalPosition(position);
}

} // namespace Qorv
