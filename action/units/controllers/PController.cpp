/*
 * Turns messages into movement, aiming and control for a unit. SetControlled ties the unit and its
 * weapons to the input service, axis messages then fill axis, and Move turns that into a push on
 * the body. The frame step runs the brain and reports target changes to subscribers. Components
 * and services are looked up on first use and kept in references. Death, respawn and destruction
 * all go through the same pair, SetSender and ResetSender, to give or take the input.
 */
#include "action/units/controllers/PController.h"

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/IAnimatorSystem.h"
#include "core/contracts/IGameManager.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/UnitTurns.h"
#include "action/units/Axis.h"
#include "action/units/AxisDictionary.h"
#include "action/weapons/contracts/IColliderInfo.h"
#include "action/weapons/contracts/IInteractiveBehaviour.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "core/text/ColoredDebug.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMainCamera.h"
#include "data/settings/Clamper.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

namespace {

// The registered type a controller adds when its model has no animator system.
constexpr const char* AnimatorSystemType = "AnimatorSystemBase";

} // namespace

// A zero Clamper stands in until TakeSpeed replaces it, so speed can be read before the start;
// movement is simply zero until then.
PController::PController() : speed(std::make_shared<Clamper>(0.0f, 0.0f, 0.0f)) {}

PController::~PController() = default;

void PController::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, controlType);
    QORV_FIELD(v, rigidbody);
    // Named by hand because the designer's field holds the object, while the member called
    // interactive holds the behaviour found on it.
    v.Field("interactive", interactiveObject);
    QORV_FIELD(v, findNear);
}

float PController::Speed() const { return speed->current; }

// Writes into the Clamper held at the moment: a speed set before TakeSpeed is lost when that call
// swaps the pointer.
void PController::SetSpeed(float value) { speed->current = value; }

void PController::SetAI(IAI* value) {
    // A brain that is refused leaves the earlier brain, its ownership and aiIsNotNull as they
    // were.
    if (value && !dynamic_cast<Engine::Object*>(value)) {
        Engine::Log::Error(Description() + ": a bot brain must be an engine object to be held", this);
        return;
    }
    // Setting the owned brain again must not free it, hence the comparison; any other value,
    // nullptr included, ends the old one's life here.
    if (ownedAI && ownedAI.get() != value) ownedAI.reset();
    ai.Reset(value);
    aiIsNotNull = value != nullptr;
}

void PController::AdoptAI(std::unique_ptr<IAI> value) {
    IAI* raw = value.get();
    SetAI(raw);
    // Ownership is taken only if SetAI accepted the brain. A refused one is still in value and is
    // freed on return.
    if (ai.Get() == raw) ownedAI = std::move(value);
}

std::string PController::Name() const {
    if (INetPlayer* player = NetPlayer()) return player->NickName();
    return Owner() ? Owner()->Name() : std::string();
}

int PController::Team() const {
    INetPlayer* player = NetPlayer();
    return player ? player->TeamID() : 0;
}

void PController::SetTeam(int value) {
    if (INetPlayer* player = NetPlayer()) player->SetTeamID(value);
}

ISettingsContainer* PController::SettingsContainer() { return Qorv::SettingsContainer::Of(Owner()); }

void PController::AddSubscriberToWeapons(ISubscriber* subscriber) {
    if (!subscriber || !Owner()) return;
    // A weapon's logic sends what its listeners read (the magazine's UpdateAmmo), so they follow the logic.
    for (IWeaponBehaviour* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>())
        weapon->AddSubscriberToWeapon(subscriber);
}

void PController::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

Engine::SceneObject* PController::Model() { return Owner(); }

void PController::Init(bool) {}

void PController::SetPlayer(INetPlayer*) {}

void PController::SetSender(ISender* value) {
    // A null sender does not detach the unit: the current sender stays. ResetSender is the way to
    // let go.
    if (!value) {
        Engine::Log::Error(Description() + " sender is null!", this);
        return;
    }
    sender.Reset(value);
    value->AddSubscriber(this);
    for (IWeaponBehaviour* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>(true)) {
        value->AddSubscriber(weapon);
        ExtensionsBase::AddSubscriber(StaticType::UI, weapon);
    }
    ColoredDebug::Log("[" + Description() + "] set sender: " + value->Description(), this,
                      std::vector<std::string>{"yellow", "orange"});
}

void PController::ResetSender() {
    ISender* current = sender.Get();
    if (!current) return;
    // No more axis messages come from this sender, so the last input has to be cleared here or the
    // unit would keep walking on it.
    axis = zero;
    current->RemoveSubscriber(this);
    for (IWeaponBehaviour* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>()) {
        current->RemoveSubscriber(weapon);
        ExtensionsBase::RemoveSubscriber(StaticType::UI, weapon);
    }
    // With the reference empty a second call returns early, so a unit that dies and is then
    // destroyed is detached once.
    sender.Reset();
}

void PController::SetControlled(bool value) {
    if (!value) {
        ResetSender();
        return;
    }
    SetSender(ExtensionsBase::Instance(StaticType::Input));
    // The game manager is optional: the input is taken with or without one.
    if (ExtensionsBase::Exists(StaticType::GameManager))
        if (auto* manager = ExtensionsBase::Instance<IGameManager>(StaticType::GameManager)) manager->SetCurrent(this);
}

void PController::ReadAxisDictionary(const MessageParameters& parameters, bool honourCanStop) {
    const AxisDictionary* values = ExtensionMethods::Get<AxisDictionary*>(parameters, 0);
    if (!values) return;
    const auto read = [values](Qorv::Axis key) {
        const auto found = values->find(static_cast<int>(key));
        return found != values->end() ? found->second : 0.0f;
    };
    if (!honourCanStop || canStop) {
        axis.x = read(Qorv::Axis::Horizontal);
        axis.z = read(Qorv::Axis::Vertical);
        return;
    }
    // A unit that cannot stop keeps its last direction when the stick is let go.
    axisX = read(Qorv::Axis::Horizontal);
    axisZ = read(Qorv::Axis::Vertical);
    // Both parts are replaced together. After (1, 0), a reading of (0, 0) leaves (1, 0), while (0,
    // 0.5) gives (0, 0.5) and not (1, 0.5).
    if (axisX != 0.0f || axisZ != 0.0f) {
        axis.x = axisX;
        axis.z = axisZ;
    }
}

void PController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::Axis:
        ReadAxisDictionary(parameters, true);
        break;
    case Message::Aiming: {
        const glm::vec3 point = ExtensionMethods::Get<glm::vec3>(parameters, 0);
        Engine::SceneObject* unit = Owner();
        const glm::quat wanted = UnitTurns::FlatLook(point - unit->Position());
        // The turn share grows with the frame time so that turning does not hang on the frame
        // rate: a 0.02 s frame gives 0.1.
        const float t = static_cast<float>(Engine::Time::DeltaTime()) * 5.0f;
        unit->SetRotation(UnitTurns::TurnTowards(unit->Rotation(), wanted, t));
        // Relayed after the turn, so subscribers that look at the unit see its new rotation.
        Event(message, parameters);
        break;
    }
    case Message::Use:
        // The controller in the message serves only as a flag: one present takes the input for
        // this unit, none gives it up.
        SetControlled(ExtensionMethods::Get<PController*>(parameters, 0) != nullptr);
        break;
    default:
        ControlByLife(message);
        break;
    }
}

// Destroy is handled for any unit, Respawn only for the local one; a respawn of another unit
// returns false like an unrelated message.
bool PController::ControlByLife(Qorv::Message message) {
    if (message == Message::Destroy) SetControlled(false);
    else if (message == Message::Respawn && IsMine()) SetControlled(true);
    else return false;
    return true;
}

void PController::CalculateMovement() {
    if (axis.x == 0.0f && axis.z == 0.0f) {
        movement = zero;
        return;
    }
    glm::vec3 direction = axis;
    if (IsMine()) {
        // Normalising keeps diagonals from being faster: (1, 0, 1) at speed 4 gives about 2.83 on
        // each axis, a length of 4. A unit that is not local skips this, so the same axis gives 4
        // on each, and a smaller axis makes it slower.
        direction = UnitTurns::NormalizedOrZero(glm::vec3(axis.x, 0.0f, axis.z));
        // Relative to where the camera looks; without a camera, along the world's axes.
        IMainCamera* camera = MainCamera();
        Engine::SceneObject* view = camera ? camera->Transform() : nullptr;
        if (view) direction = UnitTurns::YawOf(view->Rotation()) * direction;
    }
    const float current = speed->current;
    movement = glm::vec3(direction.x * current, 0.0f, direction.z * current);
}

void PController::Move(float deltaTime) {
    CalculateMovement();
    // VelocityChange ignores the body's mass. At speed 5 and a 0.02 s step each call adds 0.1 to
    // the body's velocity, so the push builds up from step to step.
    if (Engine::Rigidbody* body = Rigidbody()) body->AddForce(movement * deltaTime, Engine::ForceMode::VelocityChange);
    CalculateVelocity();
}

// Holds the wanted movement in units per second, before the step time is applied, and not the
// body's measured velocity.
void PController::CalculateVelocity() { velocity = movement; }

void PController::Rotate(float) {}

void PController::Gravity(float) {}

// Calling this can change the object by adding a body. Code that only asks whether the designer
// set one must read the field, as OnStarted does.
Engine::Rigidbody* PController::Rigidbody() {
    if (Engine::Rigidbody* body = rigidbody.Get()) return body;
    if (!Owner()) return nullptr;
    Engine::Rigidbody* found = Owner()->GetComponent<Engine::Rigidbody>();
    if (!found) found = Owner()->AddComponent<Engine::Rigidbody>();
    rigidbody.Reset(found);
    return found;
}

// A failed search leaves the cache empty, so the next call searches again and finds a component
// added in the meantime.
IColliderInfo* PController::ColliderInfo() {
    if (IColliderInfo* cached = colliderInfo.Get()) return cached;
    IColliderInfo* found = Owner() ? Owner()->GetComponent<IColliderInfo>() : nullptr;
    colliderInfo.Reset(found);
    return found;
}

IAnimatorSystem* PController::AnimatorSystem() {
    if (IAnimatorSystem* cached = animatorSystem.Get()) return cached;
    Engine::SceneObject* model = Model();
    if (!model) return nullptr;
    IAnimatorSystem* found = model->GetComponent<IAnimatorSystem>();
    // Added once at most: a registered type that is no animator system is not added again.
    if (!found && !animatorSystemAdded && Engine::ComponentRegistry::IsRegistered(AnimatorSystemType)) {
        animatorSystemAdded = true;
        found = dynamic_cast<IAnimatorSystem*>(model->AddComponent(Engine::ComponentRegistry::Create(AnimatorSystemType)));
        if (!found) Engine::Log::Error(std::string(AnimatorSystemType) + " is not an animator system", this);
    }
    if (!found) return nullptr;
    // Cached before the system is told of its controller, so a call back into this method from
    // there gets the cached system instead of searching again.
    animatorSystem.Reset(found);
    found->SetPController(this);
    return found;
}

IMainCamera* PController::MainCamera() { return Cached<IMainCamera>(mainCamera, StaticType::MainCamera); }

INetPlayer* PController::NetPlayer() const {
    if (INetPlayer* cached = netPlayer.Get()) return cached;
    INetPlayer* found = Owner() ? Owner()->GetComponent<INetPlayer>() : nullptr;
    // The cache is mutable because const readers such as Name and Team come through here.
    netPlayer.Reset(found);
    return found;
}

// The old source is dropped before the new one is stored, or it would go on sending to this unit.
// Passing nullptr falls back to the designer's object when that has an interactive behaviour.
void PController::SetInteractive(IInteractiveBehaviour* value) {
    if (IInteractiveBehaviour* old = interactive.Get()) old->RemoveSubscriber(this);
    interactive.Reset(value);
    SubscribeToInteractive();
}

void PController::SubscribeToInteractive() {
    if (!interactive.Get())
        if (Engine::SceneObject* object = interactiveObject.Get())
            interactive.Reset(object->GetComponent<IInteractiveBehaviour>());
    if (IInteractiveBehaviour* source = interactive.Get()) source->AddSubscriber(this);
}

void PController::OnCreated() {
    SubscribeToInteractive();
    position = Owner()->Position();
    // Only a brain set before this hook hears it.
    if (IAI* brain = AI()) brain->OnCreated();
}

void PController::TakeSpeed() {
    if (ISettingsContainer* holder = SettingsContainer()) speed = holder->GetSetting(SettingName::Speed);
}

void PController::OnStarted() {
    // Runs before the brain starts, so the brain finds the unit's real speed and not the starting
    // zero.
    TakeSpeed();
    // References of a scene file are set after the creation hooks: try the interactive again.
    SubscribeToInteractive();
    if (IAI* brain = AI()) brain->OnStarted();
    if (rigidbody.Get() && IsMine()) SetControlled(true);
}

void PController::FrameStep() {
    position = Owner()->Position();
    if (aiIsNotNull) {
        if (IAI* brain = AI()) {
            ++frame;
            // The counter is raised before the test, so a new controller's brain first runs on its
            // 5th frame, then on the 10th. Frames without a brain are not counted.
            if (frame % BrainTickPeriod == 0) brain->OnFrame();
        }
    }
    // Targeting comes last because this return ends the step; the brain has already had its turn.
    if (!findNear || !ExtensionsBase::Exists(StaticType::GameManager)) return;
    auto* manager = ExtensionsBase::Instance<IGameManager>(StaticType::GameManager);
    if (!manager) return;
    // Every unit of the action core is a unit controller.
    auto* found = dynamic_cast<IUnitController*>(manager->GetAngleTech(this));
    // A target destroyed since the last answer counts as a change to none.
    if (found == target.Get() && !(found == nullptr && target.Expired())) return;
    // Stored before the event, so a subscriber that asks for Target gets the new one.
    target.Reset(found);
    Engine::SceneObject* transform = found ? found->Transform() : nullptr;
    // Sent only on a change; a null transform tells subscribers that the target is gone.
    Event(Message::Targetting, {transform});
}

void PController::OnFrame() { FrameStep(); }

void PController::OnDestroyed() {
    // The input is released first, so none reaches a unit being taken down. The brain then hears
    // of the end while it is still alive, and an owned one is freed last, after the weak reference
    // to it is cleared.
    ResetSender();
    if (IAI* brain = AI()) brain->OnDestroyed();
    ai.Reset();
    aiIsNotNull = false;
    ownedAI.reset();
}

} // namespace Qorv
