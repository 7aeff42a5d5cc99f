#pragma once

#include "action/units/models/Model.h"

namespace Qorv {

/// A unit's model.
class ModelUnit : public Model {
public:
    ModelType Type() const override { return ModelType::Unit; }
};

} // namespace Qorv
