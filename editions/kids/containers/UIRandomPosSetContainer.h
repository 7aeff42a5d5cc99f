#pragma once

#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/containers/SetContainerBase.h"
#include "editions/kids/drag/IInteractableElem.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace Qorv::ZIVIDA {

/// One set at a time, each item of the set (in the set's order) on the designer-placed position of
/// its place. Logs "Update " + each item's picture at a layout and "RemoveItem" on a removal.
/// Designer fields after the shared ones: "vertical" (false, not read), "positions".
class UIRandomPosSetContainer : public SetContainerBase {
public:
    bool vertical = false;
    std::vector<Engine::Ref<Engine::SceneObject>> positions;
    void DeclareFields(Engine::FieldVisitor& v) {
        LevelItemContainer::DeclareFields(v);
        QORV_FIELD(v, vertical);
        QORV_FIELD(v, positions);
    }
    void RemoveItem(IInteractableElem* obj) override;

protected:
    bool RandomOrder() const override { return false; }
    bool RelayoutOnRemove() const override { return true; }
    void Layout() override;
};

} // namespace Qorv::ZIVIDA
