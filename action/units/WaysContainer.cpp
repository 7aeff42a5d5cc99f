/*
 * Keeps a list of the tagged ways in the world and hands them out at random or by index. The list
 * is filled when the component starts and rebuilt whole on the messages Reaction picks out, so an
 * index is good only until the next rebuild. The subscription to the scene manager that is made at
 * the start is dropped on destruction.
 */
#include "action/units/WaysContainer.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <string_view>

namespace Qorv {

std::string WaysContainer::Description() const { return "[WaysContainer] " + Name(); }

void WaysContainer::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void WaysContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::LevelLoaded ||
        (message == Qorv::Message::SetPage && ExtensionMethods::Get<Page>(parameters, 0) == Page::Battle))
        FindAllWays();
}

Way* WaysContainer::GetRandom() {
    if (ways.empty()) return nullptr;
    // Indexing relies on Range leaving out its upper bound: with 3 ways it must yield 0 to 2. The
    // entry reads as null once its way is destroyed.
    return ways[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ways.size())))].Get();
}

Way* WaysContainer::GetByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ways.size()) return nullptr;
    return ways[static_cast<size_t>(index)].Get();
}

void WaysContainer::FindAllWays() {
    // Objects on their way out are left out: they would only read as empty ways after this frame.
    std::vector<Engine::SceneObject*> tagged;
    if (Engine::World* world = GetWorld()) tagged = world->FindActiveWithTag(WayTag);
    std::vector<Engine::Ref<Way>> found;
    found.reserve(tagged.size());
    for (Engine::SceneObject* object : tagged) {
        Way* way = object->GetComponent<Way>();
        if (!way) way = object->AddComponent<Way>();
        found.emplace_back(way);
    }
    // Replaces the old list even when the scan found nothing, so ways of an earlier level do not
    // linger.
    ways = std::move(found);
}

void WaysContainer::OnCreated() { RegisterInstance(); }

void WaysContainer::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::SceneManager, this);
    FindAllWays();
}

void WaysContainer::OnDestroyed() {
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::SceneManager, this);
}

} // namespace Qorv
