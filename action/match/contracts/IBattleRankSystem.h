#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The frag ladder of one battle (StaticType::BattleRankSystem).
class IBattleRankSystem : public virtual IStatic {
public:
    ~IBattleRankSystem() override = default;

    /// The frags the current level needs; 0 once the ladder is complete or when it has no levels.
    virtual int GetData() const = 0;
};

} // namespace Qorv
