/*
 * Plays the sound choices that answer an event kind, at once or after their delay. The lookup from
 * target to choices is built at creation or at the first request, whichever comes first, and holds
 * indices into selectors, with refused choices left out. Both Play overloads go through it, and
 * the SoundRequest message uses the one that takes the object's own position. Delayed plays run as
 * PlayLater routines on this component.
 */
#include "content/audio/SoundSettingsSimple.h"

#include "core/bus/MessageParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string SoundSettingsSimple::Description() const {
    return "[SoundSettingsSimple] " + (Owner() ? Owner()->Name() : std::string());
}

void SoundSettingsSimple::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void SoundSettingsSimple::OnCreated() {
    if (!indexed) BuildDictionary();
}

void SoundSettingsSimple::BuildDictionary() {
    indexed = true;
    for (size_t i = 0; i < selectors.size(); ++i) {
        SoundPositioner& choice = selectors[i];
        if (const std::string why = choice.Unsatisfiable(); !why.empty()) {
            Engine::Log::Error(Description() + ": the sound choice '" + choice.name + "' (selectors[" + std::to_string(i) +
                                   "]) is refused: " + why,
                               this);
            choice.Refuse();
            continue;
        }
        dictionary[choice.Target()].push_back(i);
    }
}

const std::vector<size_t>* SoundSettingsSimple::Choices(EffectTarget target) {
    if (!indexed) BuildDictionary();
    auto it = dictionary.find(target);
    return it == dictionary.end() ? nullptr : &it->second;
}

Engine::Routine SoundSettingsSimple::PlayLater(size_t choice, float seconds, glm::vec3 position) {
    co_await Engine::WaitSeconds{seconds};
    // The routine carries an index, not a reference, and checks it after the wait: selectors may
    // have changed by then, and a reference into the vector could dangle.
    if (choice < selectors.size()) selectors[choice].Play(position);
}

void SoundSettingsSimple::Play(EffectTarget target, glm::vec3 position) {
    const std::vector<size_t>* choices = Choices(target);
    if (!choices) return;
    for (size_t index : *choices) StartRoutine(PlayLater(index, selectors[index].Delay(), position));
}

void SoundSettingsSimple::Play(EffectTarget target) {
    const std::vector<size_t>* choices = Choices(target);
    if (!choices) return;
    for (size_t index : *choices) {
        // Taken now, so a delayed sound plays where the object was when the event came, not where
        // it has moved since.
        const glm::vec3 position = Owner()->Position();
        SoundPositioner& choice = selectors[index];
        if (choice.Delay() != 0.0f) StartRoutine(PlayLater(index, choice.Delay(), position));
        else choice.Play(position);
    }
}

void SoundSettingsSimple::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::SoundRequest) Play(ExtensionMethods::Get<EffectTarget>(parameters, 0));
}

} // namespace Qorv
