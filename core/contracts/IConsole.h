#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The developer console (StaticType::Console), present in development builds only. As a sender
/// it broadcasts Message::Cheat (layout: core/bus/Message.h) for every command it recognises.
class IConsole : public virtual IStatic {
public:
    ~IConsole() override = default;
    /// Opens the console when closed and closes it when open.
    virtual void Switch() = 0;
    /// The coloured-debug flag (the "debug" command toggles it).
    virtual bool DebugOn() const = 0;
};

} // namespace Qorv
