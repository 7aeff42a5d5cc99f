#pragma once

#include "core/contracts/IEntity.h"
#include "core/types/UIItemType.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"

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

/// A quest as lists show it: it can be switched on (active).
class IQuest : public IEntity {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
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

/// The player's diary of quest ids.
class IDiary {
public:
    virtual ~IDiary() = default;
    /// Makes the id available (when it is not); then switches it off when current, else on.
    virtual void Switch(int32_t id) = 0;
    /// Takes the id off the available and current lists and appends it to the completed list.
    virtual void Complete(int32_t id) = 0;
};

/// The diary: the ids available, current and completed, each in the order they came.
class Diary : public IDiary {
public:
    std::vector<int32_t> quests;
    std::vector<int32_t> current;
    std::vector<int32_t> completed;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, quests);
        QORV_FIELD(v, current);
        QORV_FIELD(v, completed);
    }

    void Switch(int32_t id) override;
    void Complete(int32_t id) override;
};

} // namespace Qorv::QUESTS
