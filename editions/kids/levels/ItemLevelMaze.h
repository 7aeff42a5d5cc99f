#pragma once

#include "editions/kids/DataLocation.h"
#include "editions/kids/LevelType.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "editions/kids/levels/MazePoint.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Qorv {
class MessageParameters;
}

namespace Qorv::ZIVIDA {

class IDraggableObject;
class LevelObjectBase;

/// An older maze panel kept beside the level contract: it is no ItemLevelBase, so the game manager
/// never finds or starts it, and the shipped maze is the bonus panel with its walker and key. It
/// fills the line of its current point half while dragged and reports a bonus victory when asked.
///
/// Designer fields after UIBase's: "draggableContainers", "points", "wayPoints", "currentPoint",
/// "drag" (false), "itemTemplate".
class ItemLevelMaze : public UI::UIBase {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> draggableContainers;
    std::vector<Engine::Ref<MazePoint>> points;
    std::vector<Engine::Ref<Engine::SceneObject>> wayPoints;
    Engine::Ref<MazePoint> currentPoint;
    bool drag = false;
    Engine::Ref<Engine::SceneObject> itemTemplate;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, draggableContainers);
        QORV_FIELD(v, points);
        QORV_FIELD(v, wayPoints);
        QORV_FIELD(v, currentPoint);
        QORV_FIELD(v, drag);
        QORV_FIELD(v, itemTemplate);
    }

    LevelType LvlType() const { return LevelType::Bonus; }
    /// Logs "LevelMaze: " and the object's name, and keeps the location.
    void InitLevel(LevelObjectBase* obj, DataLocation* location);
    DataLocation* Location() const { return location.Get(); }
    float GetPercent() const { return 0.5f; }
    /// The common victory report of a bonus: the location keeps it won, then Message::Victory
    /// [Bonus] to the UI service.
    void Victory();
    void DestroySelf();
    void OnClickUp() {}
    void HideDraggable(IDraggableObject*) {}
    void ItemClick(const std::string&, Engine::SceneObject*) {}
    void OnError(const MessageParameters&) {}

protected:
    /// While dragged: logs "*" and fills the current point's line half.
    void OnFrame() override;

private:
    Engine::Ref<DataLocation> location;
};

} // namespace Qorv::ZIVIDA
