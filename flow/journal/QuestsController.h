#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "flow/journal/Quest.h"
#include "flow/journal/Diary.h"
#include "flow/journal/IQuestsController.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Qorv::QUESTS {

/// The story-quest journal (StaticType::QuestsController): the designer quests by id (a later
/// quest of the same id answers for it) and the diary. It registers when created and leaves the
/// registry (when the entry is still its own) and the UI service when destroyed.
///
/// Designer fields: "quests" (Quest records), "diary".
class QuestsController : public SceneBehaviourBase, public IQuestsController {
public:
    std::vector<Quest> quests;
    Diary diary;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, quests);
        QORV_FIELD(v, diary);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::QuestsController; }
    bool IsEmpty() const override { return false; }
    void SaveInstance() override;
    void DeleteInstance() override;
    /// "[QuestsController] " + the object's name; setting it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;

    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    /// A null subscriber logs "Subscriber is null! {0}" (the description); one in the list
    /// already is not added again.
    void AddSubscriber(ISubscriber* subscriber) override;
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    /// Each subscriber's Reaction by index, the count read again at every step.
    void Event(Qorv::Message message, const MessageParameters& parameters) override;
    /// Does nothing.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void Swith(int32_t id) override { diary.Switch(id); }
    void Complete(int32_t id) override { diary.Complete(id); }
    std::vector<Quest*> GetAvailable() override { return QuestsOf(diary.quests); }
    std::vector<Quest*> GetCurrent() override { return QuestsOf(diary.current); }
    std::vector<Quest*> GetCompleted() override { return QuestsOf(diary.completed); }

    /// The designer quest of an id, or nullptr.
    Quest* QuestOf(int32_t id);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::vector<Quest*> QuestsOf(const std::vector<int32_t>& ids);

    // Built from quests on first use.
    std::map<int32_t, Quest*> questsDictionary;
    bool dictionaryBuilt = false;
    SubscriberList subscribers{SubscriberList::Walk::Index};
};

} // namespace Qorv::QUESTS
