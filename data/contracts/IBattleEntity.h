#pragma once

#include "data/contracts/IPrefabEntity.h"

namespace Qorv {

class Settings;

/// An entity that takes part in battle with numbers of its own.
class IBattleEntity : public virtual IPrefabEntity {
public:
    ~IBattleEntity() override = default;

    /// The entity's battle settings, or nullptr when it has none.
    virtual Qorv::Settings* Settings() = 0;
};

} // namespace Qorv
