/*
 * Plays one object's effects by looking up the row for an EffectTarget. Requests, direct plays and
 * id changes all go through Dictionary, which copies `settings` into a map at the first use. After
 * that, edits to `settings` are not seen, and SetEffect changes the map alone.
 */
#include "content/effects/EffectSettings.h"

#include "core/bus/Message.h"

#include <utility>

namespace Qorv {

std::string EffectSettings::Description() const { return "[EffectSettings] " + Name(); }

void EffectSettings::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

std::map<EffectTarget, EffectSetting>& EffectSettings::Dictionary() {
    if (built) return dictionary;
    built = true;
    for (const EffectSetting& row : settings) {
        // Of two rows for one target with ids 3 and 8, in that order, 8 stays. Init then works on
        // the copy, so the designer's row keeps its empty points.
        EffectSetting& stored = dictionary[row.Target()] = row;
        stored.Init(Owner());
    }
    return dictionary;
}

void EffectSettings::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::EffectRequest) return;
    const auto target = ExtensionMethods::Get<EffectTarget>(parameters, 0);
    auto& table = Dictionary();
    const auto row = table.find(target);
    if (row != table.end()) row->second.Play(parameters);
}

Engine::SceneObject* EffectSettings::Play(EffectTarget target, glm::vec3 point, glm::quat rotation) {
    auto& table = Dictionary();
    const auto row = table.find(target);
    if (row == table.end()) return nullptr;
    return row->second.Play(point, rotation);
}

void EffectSettings::SetEffect(EffectTarget target, int effectId) {
    auto& table = Dictionary();
    const auto row = table.find(target);
    // A target without a row is ignored; the overload with points adds one.
    if (row != table.end()) row->second.SetEfect(effectId);
}

void EffectSettings::SetEffect(EffectTarget target, int effectId, std::vector<Engine::Ref<Engine::SceneObject>> points) {
    Dictionary().insert_or_assign(target, EffectSetting(target, effectId, std::move(points)));
}

} // namespace Qorv
