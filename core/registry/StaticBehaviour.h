#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticType.h"

#include <string>
#include <vector>

namespace Qorv {

class IResourcesLoader;

/// Base of every scene-resident service. When its object is created it marks the object to
/// survive scene loads and registers under its StaticType; when destroyed it tells its own
/// subscribers Message::DestroyStatic [its StaticType], unregisters its key and leaves the UI
/// service's subscribers.
///
/// Subclasses that override OnCreated call this base first; those that override OnDestroyed do
/// their own work first and call this base last.
class StaticBehaviour : public SceneBehaviourBase, public virtual IStatic {
public:
    ~StaticBehaviour() override = default;

    /// "[" + the StaticType's name + "] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// Does nothing unless a service overrides it.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// False unless a service overrides it.
    bool IsEmpty() const override;
    /// StaticType::StaticPattern (23), the key of no real service: every service overrides it.
    Qorv::StaticType StaticType() const override;

    void SaveInstance() final;
    void DeleteInstance() final;
    std::vector<ISubscriber*> Subscribers() const final;
    /// Appends a subscriber; nullptr logs "Subscriber is null! {Description}"; a duplicate is ignored.
    void AddSubscriber(ISubscriber* subscriber) final;
    void RemoveSubscriber(ISubscriber* subscriber) final;
    /// Reaches, in order, every subscriber that was subscribed when the broadcast began and is
    /// still subscribed when its turn comes; one added during it hears the next message. Never
    /// throws.
    void Event(Qorv::Message message, const MessageParameters& parameters) final;

    /// The resources loader (StaticType::ResourcesLoader), cached, or nullptr.
    IResourcesLoader* ResourcesLoader();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<IResourcesLoader> resourcesLoader;
    SubscriberList subscribers{SubscriberList::Walk::Snapshot};
};

} // namespace Qorv
