#pragma once

#include "core/contracts/IEntity.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "flow/journal/Condition.h"
#include "flow/journal/IQuest.h"
#include "flow/journal/IDiary.h"
#include "flow/journal/QuestData.h"
#include "flow/journal/QuestView.h"

#include <cstdint>
#include <string>
#include <vector>

// The story-quest journal of the action editions: designer quests by id and the player's diary of
// which are available, current and completed. Nothing drives it but the views that ask for its
// lists.
namespace Qorv::QUESTS {

/// A designer story quest. Designer fields: "id" (-1), "view", "data", "isActive" (false). Its
/// sub-quests are carried by the designers' tools only and not read here.
class Quest : public IQuest {
public:
    int32_t id = -1;
    QuestView view;
    QuestData data;
    bool isActive = false;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, id);
        QORV_FIELD(v, view);
        QORV_FIELD(v, data);
        QORV_FIELD(v, isActive);
    }

    int32_t ID() const override { return id; }
    std::string Name() const override { return view.name; }
    std::string Description() const override { return view.description; }
    std::string Icon() const override { return view.icon; }
    UIItemType ItemType() const override { return UIItemType::ItemQuest; }
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
};

} // namespace Qorv::QUESTS
