#pragma once

namespace Engine {
class Collider;
}

namespace Qorv {

class IHitPointsSystem;
class Settings;

/// How a hit points system takes hits. Members in slot order.
class IHPSystemProcessor {
public:
    virtual ~IHPSystemProcessor() = default;

    virtual void Respawn() = 0;
    virtual void Init(IHitPointsSystem* system) = 0;
    virtual void Process(int performerId, Engine::Collider* collider, Settings* parameters, int team) = 0;
};

} // namespace Qorv
