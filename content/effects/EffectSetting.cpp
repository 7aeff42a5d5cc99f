#include "content/effects/EffectSetting.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/registry/StaticType.h"

namespace Qorv {

namespace {

IEffects* Service() { return ExtensionsBase::Instance<IEffects>(StaticType::Effects); }

} // namespace

void EffectSetting::Init(Engine::SceneObject* transform) {
    if (points.empty() && transform) points.emplace_back(transform);
}

Engine::SceneObject* EffectSetting::Play(glm::vec3 point, glm::quat rotation) const {
    IEffects* effects = Service();
    return effects ? effects->Play(id, point, rotation) : nullptr;
}

void EffectSetting::Play(const MessageParameters& parameters) const {
    if (auto* at = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0)) {
        if (IEffects* effects = Service()) effects->Play(id, at, setParent);
        return;
    }
    // The points are copied: a play may run code that changes the row.
    const std::vector<Engine::Ref<Engine::SceneObject>> where = points;
    for (const auto& point : where) {
        Engine::SceneObject* object = point.Get();
        if (!object) continue;
        // Looked up for each play: the service may be gone after one.
        if (IEffects* effects = Service()) effects->Play(id, object, setParent);
    }
}

} // namespace Qorv
