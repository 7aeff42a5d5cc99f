#pragma once

#include "content/audio/ISoundSettings.h"
#include "content/audio/SoundPositioner.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The sounds of a scene object by event kind: each choice (SoundPositioner) answers one
/// EffectTarget; every choice of a target plays when the target is asked for, in list order.
///
/// Play(target) takes the object's position at once and plays the choices without a delay at once,
/// the others after their delay; Play(target, position) plays every choice through a wait, so one
/// without a delay plays on the next frame. Message::SoundRequest is Play(target) (layout: core/bus/Message.h).
///
/// A choice whose no-repeat draw cannot be satisfied (fewer distinct ids than its memory needs) is
/// refused when the component is created, with an error line, and plays nothing.
///
/// Designer field: "selectors".
class SoundSettingsSimple : public SceneBehaviourBase, public ISoundSettings {
public:
    std::vector<SoundPositioner> selectors;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, selectors); }

    void Play(EffectTarget target, glm::vec3 position) override;
    void Play(EffectTarget target) override;
    /// "[SoundSettingsSimple] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The receiver of the footstep animation event on objects without a footstep component: nothing.
    void PlayFootStepAudio() {}

protected:
    void OnCreated() override;

private:
    // Target -> indices into selectors, in list order; built once, refusing unsatisfiable choices.
    const std::vector<size_t>* Choices(EffectTarget target);
    void BuildDictionary();
    Engine::Routine PlayLater(size_t choice, float seconds, glm::vec3 position);

    bool indexed = false;
    std::map<EffectTarget, std::vector<size_t>> dictionary;
};

} // namespace Qorv
