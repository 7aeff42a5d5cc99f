#pragma once

#include "data/contracts/CustomizeType.h"
#include "data/contracts/IPrefabEntity.h"

namespace Qorv {

/// An equipment entity: a model for a body or equipment slot.
class IItemEntity : public virtual IPrefabEntity {
public:
    ~IItemEntity() override = default;

    virtual Qorv::CustomizeType CustomizeType() const = 0;
};

} // namespace Qorv
