#include "action/weapons/aiming/AimingSystemManual.h"

#include "action/weapons/aiming/AimMath.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/bus/MessageParameter.h"
#include "engine/Time.h"

namespace Qorv {

void AimingSystemManual::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this); }

void AimingSystemManual::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Input, this); }

void AimingSystemManual::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Axis) return;
    // Only the per-axis form carries an Axis; the dictionary form holds none.
    bool named = false;
    for (const MessageParameter& p : parameters) named = named || p.Type() == &ParameterDetail::TypeOf<Axis>;
    if (!named) return;
    const Axis axisName = ExtensionMethods::Get<Axis>(parameters, 0);
    const float value = ExtensionMethods::Get<float>(parameters, 0);
    if (axisName == xAxis) axisInput.x = -value;
    else if (axisName == yAxis) axisInput.z = -value;
}

void AimingSystemManual::OnFrame() {
    Engine::SceneObject* part = obj.Get();
    if (!part) return;
    const float t = static_cast<float>(Engine::Time::DeltaTime()) * speed;
    const glm::vec3 facing = AimMath::SlerpVector(AimMath::Forward(part->Rotation()), axisInput, t);
    // A facing that shrank to nothing has no direction: the part keeps its turn.
    if (glm::length(facing) < 1e-6f) return;
    part->SetRotation(AimMath::LookRotation(facing));
}

} // namespace Qorv
