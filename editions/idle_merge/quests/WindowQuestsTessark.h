#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/pages/Window.h"

#include <map>
#include <string>

namespace Qorv {

class DataCollection;
class DataQuest;
class ItemQuestTessarks;
class ReferenceCollection;

/// The quests window (page Quests): one row per designer quest that has a player record, daily
/// quests under ctrDailyQuestsPlacer and achievements under ctrAchievmentsPlacer, built on the
/// first showing and kept for the window's life. The daily section shows while one of its quests
/// is not collected. While shown the window follows the quest records' collection.
///
/// Designer fields after Window's: "scroller", "ctrDailyQuestsPlacer", "ctrAchievmentsPlacer",
/// "objDailyContainer".
class WindowQuestsTessark : public UI::Window {
public:
    Engine::Ref<Engine::UI::ScrollRect> scroller;
    Engine::Ref<Engine::SceneObject> ctrDailyQuestsPlacer;
    Engine::Ref<Engine::SceneObject> ctrAchievmentsPlacer;
    Engine::Ref<Engine::SceneObject> objDailyContainer;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, scroller);
        QORV_FIELD(v, ctrDailyQuestsPlacer);
        QORV_FIELD(v, ctrAchievmentsPlacer);
        QORV_FIELD(v, objDailyContainer);
    }

    /// "[WindowQuestsTessark] " + the object's name.
    std::string Description() const override;
    /// The base after-show; follows the quest records; the resource bar shows the shop filter;
    /// Refresh; the list scrolled to its top.
    void AfterShow(const MessageParameters& parameters) override;
    /// The base after-hide; stops following the records.
    void AfterHide(const MessageParameters& parameters) override;
    /// Builds the rows once (a designer quest without a record: the error "{0} data is null! "),
    /// then shows the daily section while one of its quests is not collected.
    void Refresh();

    /// The row of a quest record, or nullptr.
    ItemQuestTessarks* Row(const DataQuest& record) const;

private:
    void Forget();

    Engine::Ref<DataCollection> dataQuests;
    Engine::Connection questsChanges;
    bool rowsBuilt = false;
    std::map<std::string, Engine::Ref<ItemQuestTessarks>> daylyItems;
    std::map<std::string, Engine::Ref<ItemQuestTessarks>> achieveItems;
};

} // namespace Qorv
