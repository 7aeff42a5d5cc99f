#pragma once

#include "editions/kids/ItemLevelBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace Qorv::ZIVIDA {

/// The part every mini-level panel shares: it keeps the level's asset and location from InitLevel
/// and makes the common victory report (the type goes into the location's won levels, then
/// Message::Victory [type] goes to the UI service). The panels of the level types derive from it;
/// on its own it is the panel of a level that is won only through Victory.
///
/// Designer field after UIBase's: "levelType" (None).
class ItemLevel : public UI::UIBase, public ItemLevelBase {
public:
    LevelType levelType = LevelType::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, levelType);
    }

    LevelType LvlType() const override { return levelType; }
    void InitLevel(LevelObjectBase* obj, DataLocation* location) override;
    void ItemClick(const std::string& id, Engine::SceneObject* item) override;
    void StartFinalMove(IDraggableObject* dragObj) override;
    void HideDraggable(IDraggableObject* draggable) override;
    void OnError(const MessageParameters& parameters) override;
    /// location.OnLevelVictory(type), then Message::Victory [type] to the UI service. No guard
    /// against a second call.
    void Victory() override;
    void DestroySelf() override;

    LevelObjectBase* Asset() const { return levelObject.Get(); }
    DataLocation* Location() const { return location.Get(); }

protected:
    Engine::Ref<LevelObjectBase> levelObject;
    Engine::Ref<DataLocation> location;
};

} // namespace Qorv::ZIVIDA
