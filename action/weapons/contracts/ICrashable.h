/*
 * Lets a breakable object be identified, damaged and restored through one interface; as an ISender
 * it can also have listeners, and ICrashableContainer takes such objects by pointer.
 */
#pragma once

#include "core/bus/ISender.h"

#include <glm/glm.hpp>
#include <string>

namespace Qorv {

class Clamper;

/// A crashable object. Members in slot order.
class ICrashable : public virtual ISender {
public:
    ~ICrashable() override = default;

    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;
    virtual std::string Name() const = 0;
    virtual Clamper* HP() = 0;
    virtual void GetDamage(int performerId, float damage, glm::vec3 point) = 0;
    virtual void Death() = 0;
    virtual void Restore() = 0;
};

} // namespace Qorv
