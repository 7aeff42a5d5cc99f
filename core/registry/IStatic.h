#pragma once

#include "core/bus/ISender.h"
#include "core/bus/ISubscriber.h"
#include "core/registry/StaticType.h"

#include <string>

namespace Qorv {

/// A registrable service: one per StaticType in the registry, and both a sender and a subscriber.
///
/// Service interfaces that extend IStatic (IUI, IProfileCommon, ...) derive from it virtually, so a
/// service derived from StaticBehaviour that implements one of them has one IStatic, implemented
/// by the base.
///
/// The key accessor is named after its enum, so inside a class derived from IStatic write the
/// type as Qorv::StaticType where a type is meant (StaticType::UI still names the value).
class IStatic : public virtual ISender, public virtual ISubscriber {
public:
    ~IStatic() override = default;

    std::string Description() const override = 0;
    void SetDescription(const std::string& value) override = 0;

    /// The key the service registers under.
    virtual Qorv::StaticType StaticType() const = 0;
    /// True for a registered placeholder that must count as absent.
    virtual bool IsEmpty() const = 0;
    /// Registers the service under its StaticType (the latest registration of a key wins).
    virtual void SaveInstance() = 0;
    /// Removes the registry entry of its StaticType, whatever service holds it.
    virtual void DeleteInstance() = 0;
};

} // namespace Qorv
