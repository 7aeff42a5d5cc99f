#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "ui/loading/ITipEntity.h"
#include "ui/loading/ITips.h"
#include "ui/loading/TipEntity.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The tips service: holds the loading tips (designer assets, one JSON file each, directly in the
/// asset folder TipEntitiesPath) and answers GetTip with SendTip [a tip drawn at random]. It talks
/// through the UI service only: when it starts it loads the tips, adds the UI service to its own
/// subscribers and subscribes to it; when destroyed it leaves it. It reports StaticType::Tips but
/// does not register itself (SaveInstance and DeleteInstance do).
///
/// Designer field: "TipEntitiesPath" ("Entities/Tips").
class Tips : public SceneBehaviourBase, public ITips, public virtual IStatic {
public:
    std::string TipEntitiesPath = "Entities/Tips";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, TipEntitiesPath);
    }

    /// Loads every tip file of TipEntitiesPath (in file-name order; a file that cannot be read is
    /// reported and left out) and fills the id lookup: the first tip of each id whose type is not
    /// None.
    void Init();
    /// A tip drawn uniformly from all tips (those of type None too); nullptr, logged, when there
    /// are none.
    ITipEntity* GetTip() override;
    std::string GetTipText() override;

    /// The loaded tips, in load order.
    const std::vector<std::unique_ptr<TipEntity>>& TipsList() const { return tips; }
    /// The tip of an id in the lookup, or nullptr.
    ITipEntity* TipById(int32_t id) const;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Tips; }
    bool IsEmpty() const override { return false; }
    void SaveInstance() override;
    void DeleteInstance() override;
    /// "[Tips] " + the object's name; writing it does nothing.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override;
    /// GetTip: logs "[Tips] get new tip comand come!" and broadcasts SendTip [GetTip()].
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<std::unique_ptr<TipEntity>> tips;
    std::map<int32_t, TipEntity*> tipDictionary;
    SubscriberList subscribers;
};

} // namespace Qorv::UI
