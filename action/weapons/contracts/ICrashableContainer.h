#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class ICrashable;

/// The crashables registry (StaticType::CrashableContainer). Members in slot order.
class ICrashableContainer : public virtual IStatic {
public:
    ~ICrashableContainer() override = default;

    virtual void AddCrashableObject(ICrashable* object) = 0;
    virtual bool DestroyRequest(int id) = 0;
    virtual void DestroyReceive(int id) = 0;
};

} // namespace Qorv
