/*
 * Decides whether one sound choice plays and with which id. Play passes a request through the
 * interval, then the probability draw, then NextItem, and gives the id to the sound service.
 * NextItem draws among the ids that are not in denySounds, and Unsatisfiable tells beforehand
 * whether the list has enough distinct ids for that.
 */
#include "content/audio/SoundPositioner.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/MessageParameters.h"
#include "engine/Time.h"
#include "engine/Random.h"

#include <algorithm>
#include <set>

namespace Qorv {

std::string SoundPositioner::Unsatisfiable() const {
    if (randomSounds.empty() || uniqueRandomElementsCount <= 1) return {};
    const std::set<int32_t> distinct(randomSounds.begin(), randomSounds.end());
    // A count of 3 denies at most 2 ids at a draw, so 3 distinct ids leave at least one to choose.
    if (distinct.size() >= static_cast<size_t>(uniqueRandomElementsCount)) return {};
    return "it never repeats its last " + std::to_string(uniqueRandomElementsCount - 1) + " ids but lists only " +
           std::to_string(distinct.size()) + " distinct ids";
}

std::optional<int32_t> SoundPositioner::NextItem() {
    // The trim below leaves at most memory - 1 ids: 2 for a count of 3, none for 1. The lower
    // limit of 1 keeps a negative count from becoming a huge unsigned number.
    const size_t memory = static_cast<size_t>(std::max(uniqueRandomElementsCount, 1));
    while (!denySounds.empty() && denySounds.size() >= memory) denySounds.erase(denySounds.begin());
    // One uniform draw among the allowed entries: the same odds as drawing from the whole list
    // until an allowed id comes up, without a loop that never ends on data that allows none.
    std::vector<int32_t> allowed;
    allowed.reserve(randomSounds.size());
    // Repeated entries stay in, so an id listed twice is twice as likely as one listed once.
    for (int32_t id : randomSounds)
        if (std::find(denySounds.begin(), denySounds.end(), id) == denySounds.end()) allowed.push_back(id);
    if (allowed.empty()) return std::nullopt;
    const int32_t id = allowed[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(allowed.size())))];
    denySounds.push_back(id);
    return id;
}

void SoundPositioner::Play(glm::vec3 position) {
    if (refused || randomSounds.empty()) return;
    const float now = static_cast<float>(Engine::Time::Now());
    if (now - lastTime < offset) return;
    lastTime = now;
    if (Engine::Random::Value() > probability) return;
    const std::optional<int32_t> id = NextItem();
    if (!id) return;
    if (auto* sounds = ExtensionsBase::Instance<ISounds>(StaticType::Sounds)) sounds->Play(*id, {position});
}

} // namespace Qorv
