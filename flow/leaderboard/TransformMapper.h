#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/items/IUIItem.h"

#include <string>
#include <vector>

namespace Qorv {
class DataTop;
}

namespace Qorv::UI {

/// One leaderboard tab of the tournament window, a record the window holds in its designer
/// fields: before the player has entered the top refId it shows enterTab with the enter button,
/// after it topTab with one ItemTop row per member under parent, in the members' order; loading
/// shows while there are no rows. Rows are made when the members arrive (a change of the top).
///
/// The tab is owned by its window: owner is set by Init, and every callback the tab leaves with
/// the button or the top holds the owner weakly, so a gone window is never called back.
///
/// Designer fields: "refId" ("tops.earnings"), "parent", "enterTab", "topTab", "button",
/// "loading".
class TransformMapper {
public:
    std::string refId = "tops.earnings";
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::SceneObject> enterTab;
    Engine::Ref<Engine::SceneObject> topTab;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::SceneObject> loading;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, refId);
        QORV_FIELD(v, parent);
        QORV_FIELD(v, enterTab);
        QORV_FIELD(v, topTab);
        QORV_FIELD(v, button);
        QORV_FIELD(v, loading);
    }

    const std::string& RefId() const { return refId; }
    Engine::SceneObject* Parent() const { return parent.Get(); }
    Engine::SceneObject* EnterTab() const { return enterTab.Get(); }
    Engine::SceneObject* TopTab() const { return topTab.Get(); }
    Engine::UI::Button* Button() const { return button.Get(); }

    /// Binds the top record refId and the enter button (once), then Update. owner keeps the tab
    /// alive: the tab lives inside it.
    void Init(Engine::Object& owner);
    /// The tab that matches the state; OnChangeTops; the top's last place is saved; without rows
    /// the tab then waits for the top's next change.
    void Update();
    /// Enters the top, then Update.
    void OnClick();
    /// When entered: the rows made again, one per member. Always: stops waiting for the top's
    /// change, and loading shows exactly while there are no rows.
    void OnChangeTops();

    DataTop* Top() const { return dataTop.Get(); }
    const std::vector<Engine::Ref<IUIItem>>& Items() const { return items; }
    /// Whether the tab waits for a change of the top.
    bool Waiting() const { return changes.Connected(); }

    /// Leaves the button and the top (the window's destruction).
    void Release();

private:
    void StopWaiting();

    Engine::Ref<Engine::Object> owner;
    Engine::Ref<DataTop> dataTop;
    std::vector<Engine::Ref<IUIItem>> items;
    Engine::Connection clicks;
    // Made while the tab waits for a change of the top.
    Engine::Connection changes;
};

} // namespace Qorv::UI
