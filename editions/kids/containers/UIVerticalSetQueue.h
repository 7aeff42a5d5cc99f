#pragma once

#include "editions/kids/containers/SetContainerBase.h"

#include <glm/glm.hpp>

namespace Qorv::ZIVIDA {

/// One set of items at a time in a column, in the set's order (size sorting).
class UIVerticalSetQueue : public SetContainerBase {
protected:
    bool RandomOrder() const override { return false; }
    bool RelayoutOnRemove() const override { return true; }
    void Layout() override { SpreadAlong(glm::vec3(0.0f, 1.0f, 0.0f)); }
};

} // namespace Qorv::ZIVIDA
