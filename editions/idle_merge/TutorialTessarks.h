#pragma once

#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/ITutorial.h"

namespace Qorv {

/// The idle merge edition's tutorial service (StaticType::Tutorial): a single completion flag,
/// false at start. The main tutorial itself runs on the player record "tutorials.main" and the
/// tutorial overlay; nothing in the edition reads or sets this flag.
class TutorialTessarks : public StaticBehaviour, public ITutorial {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Tutorial; }

    bool IsComplete() const override { return isComplete; }
    void SetIsComplete(bool value) override { isComplete = value; }

private:
    bool isComplete = false;
};

} // namespace Qorv
