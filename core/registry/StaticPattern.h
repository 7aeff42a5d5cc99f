#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/registry/StaticType.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Qorv {

/// The service contract as a plain object, not a scene behaviour. Nothing registers it by
/// itself: the owner calls SaveInstance and DeleteInstance. Its broadcast is the index walk (see
/// SubscriberList::Walk::Index), which the services built in its manner share.
class StaticPattern : public Engine::Object, public virtual IStatic {
public:
    ~StaticPattern() override = default;

    /// The constant "[StaticPattern] ".
    std::string Description() const override;
    /// Does nothing.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override;
    Qorv::StaticType StaticType() const override;
    /// Registers under its StaticType (nothing is marked to survive scene loads).
    void SaveInstance() override;
    /// Removes the entry of its StaticType, then leaves the UI service's subscribers.
    void DeleteInstance() override;

    std::vector<ISubscriber*> Subscribers() const final;
    /// Appends a subscriber; nullptr logs "Subscriber is null! {Description}"; a duplicate is ignored.
    void AddSubscriber(ISubscriber* subscriber) final;
    void RemoveSubscriber(ISubscriber* subscriber) final;
    /// Index walk over the live list: a subscriber appended during the broadcast hears this
    /// message too; when one removes itself, the one that moves into its place is skipped.
    void Event(Qorv::Message message, const MessageParameters& parameters) final;

private:
    SubscriberList subscribers{SubscriberList::Walk::Index};
};

} // namespace Qorv
