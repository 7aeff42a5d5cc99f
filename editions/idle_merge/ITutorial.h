#pragma once

namespace Qorv {

/// The tutorial service (StaticType::Tutorial): whether the tutorial is complete.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual bool IsComplete() const = 0;
    virtual void SetIsComplete(bool value) = 0;
};

} // namespace Qorv
