#pragma once

#include "core/files/IJsonParcer.h"
#include "core/registry/StaticService.h"
#include "core/registry/StaticType.h"
#include "core/types/AssetBundleType.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Value.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Qorv {

/// The per-object JSON file service (StaticType::JsonParcer). Registers when its object is
/// created (and keeps the object across scene loads); unregisters when destroyed while the entry is
/// still its own. It reacts to no message and broadcasts none of its own. A null subscriber is
/// ignored without a line; a broadcast walks its list by index (see SubscriberList::Walk::Index).
class JsonParcer : public Engine::Behaviour, public StaticService, public IJsonParcer {
public:
    JsonParcer() : StaticService(SubscriberList::Walk::Index, NullSubscriber::Ignored) {}

    /// Logs every save and load with its path and text (on by default; the lines are errors).
    bool debug = true;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, debug); }

    /// "[JsonParcer] " + the object's name.
    std::string Description() const override;
    /// Does nothing.
    void SetDescription(const std::string& value) override;
    /// Does nothing: the service takes no messages.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::JsonParcer; }
    /// Removes the entry of its key, then leaves the UI service's subscribers.
    void DeleteInstance() override;

    bool SaveFields(const Engine::ValueDict& fields, AssetBundleType type, std::string_view path) override;
    std::optional<Engine::ValueDict> LoadFields(AssetBundleType type, std::string_view path) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Leaves the UI service's subscribers.
    void LeaveUI();
    // The file of (type, path) relative to the data folder, or nullopt (logged) when the object
    // path is empty, absolute or leaves its folder through "..".
    static std::optional<std::string> RelativePath(AssetBundleType type, std::string_view path);
    // Moves a file that cannot be used aside; one that cannot be moved is not saved in this run.
    void Unusable(const std::string& relative, const std::string& problem);

    // Files that could not be used nor moved aside: never replaced in this run.
    std::set<std::string> keptInPlace;
};

} // namespace Qorv
