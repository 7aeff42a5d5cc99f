#pragma once

#include "ui/loading/ITipEntity.h"

#include <string>

namespace Qorv::UI {

/// The tips service (StaticType::Tips).
class ITips {
public:
    virtual ~ITips() = default;
    /// A tip drawn at random, or nullptr when there is none.
    virtual ITipEntity* GetTip() = 0;
    /// The title of GetTip(); empty when there is no tip.
    virtual std::string GetTipText() = 0;
};

} // namespace Qorv::UI
