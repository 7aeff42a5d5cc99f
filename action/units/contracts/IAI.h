#pragma once

#include "core/bus/ISender.h"

#include <glm/glm.hpp>

#include <vector>

namespace Qorv {

/// Unit controllers tick a bot's brain on every this many frame steps (the first-person one on
/// every step).
inline constexpr int BrainTickPeriod = 5;

/// A bot brain as its unit controller sees it. It is a plain object driven like a scene
/// behaviour: the controller calls its hooks from its own creation, start, frame and destruction.
/// Members in slot order.
class IAI : public virtual ISender {
public:
    ~IAI() override = default;

    /// True for a main bot (a band leader).
    virtual bool Main() const = 0;
    virtual void SetMain(bool value) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// The team of the brain's unit.
    virtual int Team() const = 0;
    /// The corners of the path being walked.
    virtual const std::vector<glm::vec3>& Path() const = 0;
    virtual void SetPath(std::vector<glm::vec3> value) = 0;
    virtual void OnDestroyed() = 0;
    virtual void OnCreated() = 0;
    virtual void OnStarted() = 0;
    virtual void OnFrame() = 0;
    /// Debug drawing while the unit is selected; nothing headless.
    virtual void OnDrawSelected() = 0;
};

} // namespace Qorv
