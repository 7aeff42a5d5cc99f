#pragma once

#include "core/components/SceneBehaviourBase.h"

namespace Qorv {

/// Keeps its scene object (with its children) when a scene is replaced.
class DontDestroyScript : public SceneBehaviourBase {
protected:
    void OnCreated() override;
};

} // namespace Qorv
