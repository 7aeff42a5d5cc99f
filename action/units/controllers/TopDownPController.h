#pragma once

#include "action/units/contracts/IAnimatorHandler.h"
#include "action/units/controllers/PController.h"

namespace Qorv {

/// The top-down unit (a band member of the follower edition): it moves its body by velocity every
/// frame, while its visible model rides a separate object, the interpolator, that follows the body
/// smoothly; it tells its animator system how it moves and where it heads. It is also the unit's
/// animation handler (SetSender and SetPlayer are the base controller's).
/// Designer fields, after the base's: "direction", "interpolator".
class TopDownPController : public PController, public IAnimatorHandler {
public:
    void DeclareFields(Engine::FieldVisitor& v);

    Engine::Ref<Engine::SceneObject> direction;
    /// The point the unit heads for.
    glm::vec3 aim{0.0f};

    /// The model of the unit's collider record, or nullptr without one.
    Engine::SceneObject* Model() override;
    /// The object that carries the model, made on first use (named "interpolator", at the unit;
    /// the local unit's also has an obstacle sphere of radius 3.5 on the layer "PlayerObstacle").
    Engine::SceneObject* Interpolator();
    glm::vec3 InterpolatorPosition() const { return interpolatorPosition; }
    bool Started() const { return started; }

    void SetSender(ISender* value) override { PController::SetSender(value); }
    void SetPlayer(INetPlayer* player) override { PController::SetPlayer(player); }
    void Move(float deltaTime) override;
    void Gravity(float deltaTime) override;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::SceneObject> interpolator;
    glm::vec3 interpolatorPosition{0.0f};
    bool started = false;
};

} // namespace Qorv
