#pragma once

#include "action/units/IWays.h"
#include "action/units/Way.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Qorv {

/// The ways service (StaticType::Ways): collects the ways of the loaded scene, the active objects
/// tagged "Way" (a Way is added to one that has none), in the order of the world's tree walk. It
/// collects when it starts, on every LevelLoaded and on every SetPage to the battle page; each
/// collection replaces the previous one, so places given out by GetByIndex change with it.
///
/// Registers when its object is created (and keeps the object across scene loads); unregisters
/// when destroyed while the entry is still its own, without a message of its own. Subscribes to
/// the scene service when it starts. Subscribers that are null are refused with the line
/// "Subscriber is null! {Description}"; a broadcast reaches those subscribed when it began.
class WaysContainer : public SceneBehaviourBase, public IWays, public StaticService {
public:
    /// The tag that marks a way's object.
    static constexpr const char* WayTag = "Way";

    /// "[WaysContainer] " + the object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    /// LevelLoaded, and SetPage whose first Page is Page::Battle, collect the ways again; every
    /// other message is ignored.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    /// Never empty.
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Ways; }

    Way* GetRandom() override;
    Way* GetByIndex(int index) override;

    /// Collects the ways of the world again, replacing the previous collection.
    void FindAllWays();
    /// The collected ways in order; an entry whose object was destroyed since reads as empty.
    const std::vector<Engine::Ref<Way>>& Ways() const { return ways; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<Engine::Ref<Way>> ways;
};

} // namespace Qorv
