#pragma once

#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/containers/SetContainerBase.h"
#include "engine/Fields.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// Fixed slots in a row (left to right) or a column (top down) for one set at a time, the items
/// of a set in random order; a removal leaves the others where they are. Designer field after the
/// shared ones: "vertical" (false).
class UIStaticSetContainer : public SetContainerBase {
public:
    bool vertical = false;
    void DeclareFields(Engine::FieldVisitor& v) {
        LevelItemContainer::DeclareFields(v);
        QORV_FIELD(v, vertical);
    }

protected:
    bool RandomOrder() const override { return true; }
    bool RelayoutOnRemove() const override { return false; }
    void Layout() override { SpreadAlong(vertical ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f)); }
};

} // namespace Qorv::ZIVIDA
