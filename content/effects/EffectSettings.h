#pragma once

#include "content/effects/EffectSetting.h"
#include "core/types/EffectTarget.h"
#include "core/contracts/IEffectSettings.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The effects of one object by what happens to it: one row per target (of two rows with one
/// target the later counts), each playing at its points or, without points, at this object. The
/// table is made from `settings` at its first use. Weapons, pick-ups and breakable objects ask it to
/// play with Message::EffectRequest (layout: core/bus/Message.h) or through Play.
///
/// Designer fields: "settings".
class EffectSettings : public SceneBehaviourBase, public IEffectSettings {
public:
    std::vector<EffectSetting> settings;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, settings); }

    /// "[EffectSettings] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Message::EffectRequest: plays the row of the first EffectTarget parameter, at the first
    /// object parameter when there is one, else at the row's points. Other messages are ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    Engine::SceneObject* Play(EffectTarget target, glm::vec3 point, glm::quat rotation) override;
    void SetEffect(EffectTarget target, int effectId) override;
    /// Puts a new row under the target, replacing the one there; it plays at the given points only
    /// (with none, only where a request names an object), without becoming their child.
    void SetEffect(EffectTarget target, int effectId, std::vector<Engine::Ref<Engine::SceneObject>> points);

private:
    // The table, made from `settings` at the first use.
    std::map<EffectTarget, EffectSetting>& Dictionary();

    bool built = false;
    std::map<EffectTarget, EffectSetting> dictionary;
};

} // namespace Qorv
