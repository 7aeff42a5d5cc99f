#pragma once

#include "content/audio/ISoundSettings.h"
#include "content/audio/SoundContinuous.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// Looped sounds driven by a value (an engine's speed, say): Play(value, type) switches the states
/// of every sound of that type by the value; the same value again changes nothing. Both
/// ISoundSettings operations and Reaction do nothing. Designer field: "sounds".
class SoundSettingsContinuous : public SceneBehaviourBase, public ISoundSettings {
public:
    std::vector<SoundContinuous> sounds;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, sounds); }

    void Play(float value, SoundContinuousType type);

    void Play(EffectTarget, glm::vec3) override {}
    void Play(EffectTarget) override {}
    /// "[SoundSettingsContinuous] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message, const MessageParameters&) override {}

private:
    std::map<SoundContinuousType, float> values;
};

} // namespace Qorv
