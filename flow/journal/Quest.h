#pragma once

#include "core/contracts/IEntity.h"
#include "core/types/UIItemType.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "flow/journal/IQuest.h"
#include "flow/journal/IDiary.h"

#include <cstdint>
#include <string>
#include <vector>

// The story-quest journal of the action editions: designer quests by id and the player's diary of
// which are available, current and completed. Nothing drives it but the views that ask for its
// lists.
namespace Qorv::QUESTS {

/// What a story quest asks of the player.
QORV_ENUM(QuestType, int32_t, None = 0, Move = 1, Attack = 2, Defence = 3, Speech = 4, Interact = 5, Take = 6,
          Survive = 7, Complex = 8);

/// The kinds of a quest condition: none are defined yet.
enum class ConditionType : int32_t {};

/// A condition of a quest: none are defined yet.
struct Condition {
    void DeclareFields(Engine::FieldVisitor& v) { (void)v; }
};

/// What a view shows of a quest. Designer fields: "name", "description", "icon" (texts).
struct QuestView {
    std::string name;
    std::string description;
    std::string icon;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, description);
        QORV_FIELD(v, icon);
    }
};

/// What a quest asks for. Designer fields: "questType" (None), "targets" (names; carried, not
/// read).
struct QuestData {
    QuestType type = QuestType::None;
    std::vector<std::string> targets;

    void DeclareFields(Engine::FieldVisitor& v) {
        v.Field("questType", type);
        QORV_FIELD(v, targets);
    }
};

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
