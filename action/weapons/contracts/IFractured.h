#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Qorv {

/// A fracturing mesh (an outside component; no implementation in the program). Members in slot order.
class IFractured {
public:
    virtual ~IFractured() = default;

    virtual int Id() const = 0;
    virtual std::string Name() const = 0;
    virtual void Explode(glm::vec3 point, float force) = 0;
    virtual void Explode(glm::vec3 point, float force, float radius, bool sound, bool explosionPrefabs, bool alsoFree,
                         bool checkStructure) = 0;
};

} // namespace Qorv
