#pragma once

#include "core/types/PlatformType.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"

#include <vector>

namespace Qorv {

/// Switches its object off when it starts on a platform kind its list does not hold.
class PlatformEnabler : public Engine::Behaviour {
public:
    std::vector<Qorv::PlatformType> platforms;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, platforms); }

protected:
    void OnStarted() override;
};

} // namespace Qorv
