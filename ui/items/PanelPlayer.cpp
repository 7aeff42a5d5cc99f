/*
 * Keeps a bar of resource counters in step with a filter of resource ids. Starting, a page message
 * and Set all end in Init, which hides the known counters and then reuses or creates one for each
 * id it can show. Counters live in a map by resource id, so changing the filter does not rebuild
 * them. A filter given with Set lasts until the next Main or Base page message brings back the
 * default one.
 */
#include "ui/items/PanelPlayer.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataResources.h"
#include "data/reference/ReferenceResource.h"
#include "data/reference/ReferenceResources.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

namespace {

Engine::Ref<PanelPlayer>& CurrentPanel() {
    static Engine::Ref<PanelPlayer> instance;
    return instance;
}

Engine::SceneObject* ObjectOf(IUIItem* item) {
    // A null item casts to null, so references whose item is gone can be passed here.
    auto* component = dynamic_cast<Engine::Component*>(item);
    return component ? component->Owner() : nullptr;
}

} // namespace

PanelPlayer* PanelPlayer::Instance() { return CurrentPanel().Get(); }

std::string PanelPlayer::Description() const { return "[PanelPlayer] " + Name(); }

void PanelPlayer::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelPlayer::OnCreated() {
    CurrentPanel().Reset(this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
}

void PanelPlayer::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Init(Resources(), DefaultFilter());
    Owner()->SetAsLastSibling();
}

void PanelPlayer::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    // Clears the entry only if it is still this bar, since a newer one may have replaced it.
    if (CurrentPanel().Get() == this) CurrentPanel().Reset();
}

DataResources* PanelPlayer::Resources() {
    return ExtensionsBase::CachedDatas<DataResources>(dataResources, ReferenceType::Resources);
}

const std::vector<std::string>* PanelPlayer::DefaultFilter() {
    DataResources* resources = Resources();
    const ReferenceResources* designer = resources ? resources->Reference() : nullptr;
    // A nullptr makes Init fall back to the visible resources, whereas an empty filter makes it
    // show none.
    return designer ? &designer->DefaultFilter() : nullptr;
}

void PanelPlayer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage) return;
    const Qorv::Page page = ExtensionMethods::Get<Qorv::Page>(parameters, 0);
    if (page == Qorv::Page::Main || page == Qorv::Page::Base) Init(Resources(), DefaultFilter());
}

void PanelPlayer::Set(const std::vector<std::string>& filter) { Init(Resources(), &filter); }

IUIItem* PanelPlayer::Item(const std::string& resourceId) const {
    auto found = resourceItems.find(resourceId);
    return found == resourceItems.end() ? nullptr : found->second.Get();
}

void PanelPlayer::Init(DataResources* resources, const std::vector<std::string>* filter) {
    // Copied: the filter may belong to the designer data or to the caller.
    std::vector<std::string> ids;
    if (filter) {
        ids = *filter;
    } else if (resources) {
        for (const auto& record : resources->Items()) {
            const IReference* designer = record->Reference();
            const auto* resource = dynamic_cast<const ReferenceResource*>(designer);
            if (resource && resource->IsVisible()) ids.push_back(record->ReferenceId());
        }
    }
    // Hiding comes first, so counters missing from the new filter stay hidden, and without
    // resources the whole bar ends up hidden.
    for (const auto& [id, item] : resourceItems)
        if (Engine::SceneObject* object = ObjectOf(item.Get())) object->SetActive(false);
    if (!resources) return;
    Engine::SceneObject* root = resourcesRoot ? resourcesRoot.Get() : Owner();
    for (size_t i = 0; i < ids.size(); ++i) {
        DataResource* record = resources->GetItem<DataResource>(ids[i]);
        if (!record) continue;
        const ReferenceResource* designer = record->Reference();
        if (!designer) continue;
        // The index is the place in the filter, counting skipped ids: if b is skipped in a, b, c,
        // then c still gets 2. An id listed twice shares one counter, which ends with the later
        // index.
        const MessageParameters parameters(record, static_cast<int>(i));
        // Gives nullptr both for an id not seen before and for a counter that is gone; either way
        // a new one is made and its entry overwritten.
        IUIItem* item = Item(ids[i]);
        if (item) {
            item->Initialize(parameters);
        } else {
            // Create already initialises the item, so only the reuse branch calls Initialize
            // itself. A failed creation leaves no entry, and the next Init tries again.
            item = ExtensionMethods::Create(designer->ItemType(), root, parameters);
            if (!item) continue;
            resourceItems[ids[i]] = Engine::Ref<IUIItem>(item);
        }
        if (Engine::SceneObject* object = ObjectOf(item)) object->SetActive(true);
    }
}

} // namespace Qorv::UI
