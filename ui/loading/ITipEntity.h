#pragma once

#include "core/contracts/IEntity.h"
#include "ui/loading/TipType.h"

#include <cstdint>
#include <string>

namespace Qorv::UI {

/// A loading tip: what it is about, its text key, its level and how long it stays on screen.
class ITipEntity : public virtual IEntity {
public:
    ~ITipEntity() override = default;

    virtual TipType Type() const = 0;
    virtual void SetType(TipType value) = 0;
    /// Translation key of the tip's text.
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string value) = 0;
    virtual int32_t Level() const = 0;
    virtual void SetLevel(int32_t value) = 0;
    /// Seconds the tip stays before the next one is asked for.
    virtual float TimeToReading() const = 0;
    virtual void SetTimeToReading(float value) = 0;
};

} // namespace Qorv::UI
