#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/SubscriberSender.h"

namespace Qorv {

/// The registry and sender plumbing of a service whose base is another component class, so that
/// it cannot derive from StaticBehaviour: SaveInstance and DeleteInstance under its StaticType,
/// the sender half (SubscriberSender: its own subscriber list with the broadcast over it), and
/// registering and unregistering its own entry when its object comes and goes.
///
/// The service still gives Description, SetDescription, Reaction, IsEmpty and StaticType; it calls
/// RegisterInstance from its OnCreated and UnregisterInstance from its OnDestroyed.
class StaticService : public SubscriberSender, public virtual IStatic {
public:
    /// What AddSubscriber does with nullptr.
    enum class NullSubscriber {
        /// The error line "Subscriber is null! {Description}".
        Logged,
        /// Nothing, without a line.
        Ignored,
    };

    ~StaticService() override = default;

    /// Registers under StaticType() (the latest registration of a key wins).
    void SaveInstance() override;
    /// Removes the registry entry of StaticType(), whatever service holds it.
    void DeleteInstance() override;

    /// Appends a subscriber; a duplicate is ignored, nullptr as the service was made to.
    void AddSubscriber(ISubscriber* subscriber) override;

protected:
    explicit StaticService(SubscriberList::Walk walk = SubscriberList::Walk::Snapshot,
                           NullSubscriber nulls = NullSubscriber::Logged);

    /// Marks the service's object to survive scene loads and registers (SaveInstance). For
    /// OnCreated.
    void RegisterInstance();
    /// DeleteInstance, but only while the registry entry is still this service's own: a later
    /// service of the same key that replaced it keeps its entry. For OnDestroyed.
    void UnregisterInstance();

private:
    NullSubscriber nulls;
};

} // namespace Qorv
