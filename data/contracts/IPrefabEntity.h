#pragma once

#include "core/contracts/IEntity.h"

#include <string>

namespace Qorv {

/// An entity shown by a model: the model points build the model's path from the subfolder and
/// one of the two template names.
class IPrefabEntity : public virtual IEntity {
public:
    ~IPrefabEntity() override = default;

    /// Folder of the entity's models under the model root.
    virtual std::string Subfolder() const = 0;
    /// Template name of the model shown in the hangar and the shop.
    virtual std::string PrefabBase() const = 0;
    /// Template name of the model used in battle.
    virtual std::string PrefabBattle() const = 0;
};

} // namespace Qorv
