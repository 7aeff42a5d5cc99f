/*
 * Stands between the message system and a WeaponLogic that decides when a shot is allowed. Button
 * messages reach HandleButton, which prepares, fires or reloads through the logic and then tells
 * subscribers, the camera and the UI; the physics step can press the same trigger by itself. The
 * logic is built on demand and may be replaced by Init or OnStarted, so pointers to it must not be
 * kept. Type, mask, team and performer id are also held here, so that a new logic can be given
 * them.
 */
#include "action/weapons/behaviour/WeaponBehavior.h"

#include "action/units/ActionLayers.h"
#include "action/units/contracts/IAnimatorSubscriber.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "content/audio/ISoundSettings.h"
#include "core/types/EffectTarget.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffectSettings.h"
#include "core/contracts/IMainCamera.h"
#include "core/bus/ButtonMessage.h"
#include "core/utilities/ObjectUtilities.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/profile/IProfile.h"
#include "data/settings/Settings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>

namespace Qorv {

namespace {

using ExtensionMethods::Get;

} // namespace

void WeaponBehavior::DeclareFields(Engine::FieldVisitor& v) {
    v.Field("weaponType", type);
    QORV_FIELD(v, keyShoot);
    QORV_FIELD(v, mode);
    QORV_FIELD(v, hit);
    QORV_FIELD(v, points);
    QORV_FIELD(v, mask);
    QORV_FIELD(v, shellId);
    QORV_FIELD(v, slot);
    QORV_FIELD(v, modelPoint);
    QORV_FIELD(v, autoShotEnabled);
    QORV_FIELD(v, autoShotTime);
}

ISettingsContainer* WeaponBehavior::SettingsContainer() {
    // Looked up again while empty, so a container added later is still found.
    if (!container) container.Reset(Owner()->GetComponent<ISettingsContainer>());
    return container.Get();
}

Settings* WeaponBehavior::CurrentSettings() {
    ISettingsContainer* holder = SettingsContainer();
    return holder ? holder->GetSettings() : nullptr;
}

std::vector<Engine::SceneObject*> WeaponBehavior::PointObjects() const {
    std::vector<Engine::SceneObject*> out;
    // Unset and destroyed points are left out, so an index in the result may differ from the one
    // in points.
    for (const auto& point : points)
        if (point) out.push_back(point.Get());
    return out;
}

void WeaponBehavior::BuildLogic(IInventory* inventory) {
    // An existing logic's id wins over the field, which serves only the first build.
    const int id = weapon ? weapon->PerformerId() : performerId;
    std::unique_ptr<WeaponLogic> fresh =
        WeaponLogic::Create(id, type, PointObjects(), CurrentSettings(), mask, hit, shellId, inventory);
    // When no logic can be made, the old one stays in use with its listeners.
    if (!fresh) return;
    fresh->SetTeam(team);
    if (weapon) {
        // A logic built again keeps the time of the last use or draw, so a weapon just drawn still
        // waits its interval, and keeps its listeners: what AddSubscriberToWeapon subscribed (the
        // HUD's counter) would otherwise go deaf when the weapon is set up again or starts.
        fresh->SetUseTime(weapon->UseTime());
        for (ISubscriber* listener : weapon->Subscribers()) fresh->AddSubscriber(listener);
    }
    // The old logic is destroyed here, so its use time and listeners have to be copied before this
    // line.
    weapon = std::move(fresh);
    weapon->Subscribe();
}

void WeaponBehavior::SetMask(Engine::LayerMask value) {
    mask = value;
    if (weapon) weapon->SetMask(value);
}

void WeaponBehavior::Init(WeaponType newType, HitType newHit, IInventory* inventory) {
    type = newType;
    hit = newHit;
    // Emptied first, so a second Init does not list the same muzzles twice.
    points.clear();
    for (Engine::SceneObject* point : ExtensionMethods::FindRecursivelyArray(Owner(), "use_point"))
        points.emplace_back(point);
    // Replaces a mask set by the designer or by SetMask, and comes before BuildLogic, which passes
    // it to the logic.
    mask = LayerMaskOf({"Default", "Unit_Enemy"});
    BuildLogic(inventory);
    if (weapon) weapon->AddSubscriber(this);
}

WeaponLogic* WeaponBehavior::Logic() {
    // A logic built here has no inventory, and this behaviour is not yet among its listeners; Init
    // and OnStarted add it.
    if (!weapon) BuildLogic(nullptr);
    return weapon.get();
}

int WeaponBehavior::PerformerId() const { return weapon ? weapon->PerformerId() : performerId; }

void WeaponBehavior::SetPerformerId(int value) {
    // Logic may build with the old id first, then receives the new one. The field is set in either
    // case, so the id also survives when no logic could be made.
    if (WeaponLogic* logic = Logic()) logic->SetPerformerId(value);
    performerId = value;
    Engine::Log::Info(Owner()->Name() + " set performer id " + std::to_string(value));
}

void WeaponBehavior::SetTeam(int value) {
    team = value;
    if (weapon) weapon->SetTeam(value);
}

void WeaponBehavior::SetParent(Engine::SceneObject* parent, bool worldPositionStays) {
    // Read before the parent changes, because the world pose may shift with the new parent.
    const glm::vec3 position = Owner()->Position();
    const glm::quat rotation = Owner()->Rotation();
    if (!Owner()->SetParent(parent)) return;
    if (worldPositionStays) {
        Owner()->SetPosition(position);
        Owner()->SetRotation(rotation);
    }
}

void WeaponBehavior::AddSubscriberToWeapon(ISubscriber* subscriber) {
    if (WeaponLogic* logic = Logic()) logic->AddSubscriber(subscriber);
}

void WeaponBehavior::Refresh() {
    Engine::Log::Info(Owner()->Name() + " Refresh!");
    // Refills the magazine value and then lifts the cooldown, so the weapon does not go on waiting
    // for a reload.
    if (Settings* set = CurrentSettings()) set->Item(SettingName::Cage)->Refresh();
    if (WeaponLogic* logic = Logic()) logic->SetCooldown(false);
}

void WeaponBehavior::SetActive(bool value) { Owner()->SetActive(value); }

std::string WeaponBehavior::Description() const { return Owner()->Name(); }

void WeaponBehavior::SetDescription(const std::string& value) { Owner()->SetName(value); }

void WeaponBehavior::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Warning("Subscriber is null!!!", this);
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

bool WeaponBehavior::Use() {
    WeaponLogic* logic = Logic();
    if (!logic || !logic->CanUse()) return false;
    logic->Use();
    return true;
}

void WeaponBehavior::UseByNet() {
    // Only the logic acts here: the sound, effect, recoil and magazine report that HandleButton
    // adds to a shot are not sent.
    if (WeaponLogic* logic = Logic()) logic->Use();
}

void WeaponBehavior::SendMagazine() {
    Settings* set = CurrentSettings();
    // Without settings zeros are sent, so the UI still gets a message.
    const float cage = set ? set->Item(SettingName::Cage)->current : 0.0f;
    const float ammunition = set ? set->Item(SettingName::Ammunition)->current : 0.0f;
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::ParameterChanged, {SettingName::Cage, cage, ammunition});
}

void WeaponBehavior::HandleButton(ButtonMode buttonMode, ButtonKey key) {
    WeaponLogic* logic = Logic();
    if (!logic) return;
    if (key == keyShoot) {
        // The shoot key in any state other than mode prepares, and in mode it fires. With mode
        // Press, a Down event prepares and a Press event shoots.
        if (buttonMode != mode) {
            if (logic->CanUse()) {
                logic->Prepare();
                Event(Qorv::Message::WeaponPrepared, {});
            }
        } else if (Use()) {
            // The logic may have gone with a subscriber's doing; read it again.
            WeaponLogic* fired = weapon.get();
            Engine::SceneObject* point = fired ? fired->Point() : nullptr;
            if (ISoundSettings* sounds = soundSettings.Get(); sounds && point)
                sounds->Play(EffectTarget::Shot, point->Position());
            // Goes out even when the point is null, so subscribers must expect that.
            Event(Qorv::Message::EffectRequest, {EffectTarget::Shot, point});
            Event(Qorv::Message::WeaponUsed, {});
            const float rpm = CurrentSettings() ? CurrentSettings()->Item(SettingName::RPM)->current : 0.0f;
            // Slower weapons kick harder, within limits: 100 rpm gives 2.5, 600 rpm gives 0.42
            // raised to 0.75, and 50 rpm gives 5 cut to 3. A rate of zero or missing settings take
            // 3 without dividing.
            const float power = rpm > 0.0f ? std::clamp(250.0f / rpm, 0.75f, 3.0f) : 3.0f;
            ExtensionsBase::Reaction(StaticType::MainCamera, Qorv::Message::Recoil, {power});
            SendMagazine();
        }
    }
    // The logic is read again, since the messages of a shot above may have replaced or removed it.
    if (key == ButtonKey::Reload && buttonMode == ButtonMode::Down)
        if (WeaponLogic* current = weapon.get()) current->Reload();
}

void WeaponBehavior::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Button: {
        const ButtonMessage button = ButtonMessage::Read(parameters);
        HandleButton(button.mode, button.key);
        break;
    }
    case Qorv::Message::Targetting:
        if (WeaponLogic* logic = Logic()) logic->SetTarget(Get<Engine::SceneObject*>(parameters, 0));
        break;
    case Qorv::Message::UpdateAmmo:
    case Qorv::Message::ImpactApplied: SendMagazine(); break;
    case Qorv::Message::Zoom:
        // Arms or disarms the automatic shot as the zoom goes on or off; with autoShotEnabled
        // false the flag keeps its value.
        if (autoShotEnabled) autoShot = Get<bool>(parameters, 0);
        break;
    // Passes the logic's request on to this behaviour's own subscribers, among them the animator
    // listener added in OnStarted.
    case Qorv::Message::AnimationRequest: Event(message, parameters); break;
    case Qorv::Message::SoundRequest:
        if (ISoundSettings* sounds = soundSettings.Get())
            sounds->Play(Get<EffectTarget>(parameters, 0), Owner()->Position());
        break;
    default: break;
    }
}

void WeaponBehavior::OnPhysicsStep(float stepSeconds) {
    // While the logic forbids a shot, the countdown neither runs nor restarts, and the UI gets no
    // timer message.
    if (!autoShot || !weapon || !weapon->CanUse() || points.empty() || !points[0]) return;
    const glm::vec3 origin = points[0]->Position();
    glm::vec3 direction = points[0]->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    if (auto* camera = dynamic_cast<IMainCamera*>(ExtensionsBase::Instance(StaticType::MainCamera))) {
        const glm::vec3 toward = camera->PointFromCamera() - origin;
        if (glm::dot(toward, toward) > 1e-12f) direction = glm::normalize(toward);
    }
    Engine::RaycastHit hitInfo;
    // Without settings the ray has no length.
    const float scope = CurrentSettings() ? CurrentSettings()->Item(SettingName::Scope)->current : 0.0f;
    const int remote = NameToLayer("RemotePlayer");
    Engine::SceneObject* seen = nullptr;
    if (Engine::Physics::Raycast(origin, direction, hitInfo, scope, mask)) seen = hitInfo.GetObject();
    // The test for a negative number keeps an unknown layer name from matching. RemotePlayer must
    // be in mask too, or the ray passes through such units.
    if (seen && remote >= 0 && seen->Layer() == remote) {
        // A target has to stay in the ray until the time runs out: from 1.0 with steps of 0.02 s
        // that takes about 50 steps.
        autoShotTime.current -= stepSeconds;
        if (autoShotTime.current <= 0.0f) {
            Engine::Log::Warning(Owner()->Name() + " SHOOT TO:" + seen->Name());
            // Passing mode itself selects the firing branch, so the shot has the same sound,
            // recoil and messages as a pressed one. The timer is not restarted, so with the target
            // still in the ray the next shot comes as soon as the logic allows it.
            HandleButton(mode, keyShoot);
            return;
        }
    } else {
        // A single step without a remote player in the ray starts the wait over.
        autoShotTime.Refresh();
    }
    // The address of the member is sent, so a receiver must not use it after this component is
    // gone.
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::AutoShotTimer, {&autoShotTime});
}

void WeaponBehavior::OnCreated() {
    // The weapon of the slot the profile keeps, when the entity database knows it: its numbers,
    // and its model at the model point. Without either service the container keeps what it holds.
    auto* entities = ExtensionsBase::Instance<IEntitiesContainer>(StaticType::Entities);
    auto* profile = ExtensionsBase::Instance<IProfile>(StaticType::Profile);
    if (entities && profile) {
        if (IWeaponEntity* entity = entities->GetWeaponByID(profile->GetWeaponIdInSlot(static_cast<WeaponSlot>(slot)))) {
            // An entity without settings leaves the container's present ones in place; its model
            // is shown all the same.
            if (ISettingsContainer* holder = SettingsContainer(); holder && entity->Settings())
                holder->SetSettings(entity->Settings());
            if (WeaponPoint* point = modelPoint.Get()) point->InstantiateModel(entity);
        }
    }
    soundSettings.Reset(Owner()->GetComponent<ISoundSettings>());
}

void WeaponBehavior::OnEnabled() {
    // Being enabled counts as a use, so the first shot waits an interval. This may also be the
    // first build of the logic.
    if (WeaponLogic* logic = Logic()) logic->SetUseTime(Engine::Time::Now());
}

void WeaponBehavior::OnStarted() {
    // Built again because the logic may date from before OnCreated replaced the settings.
    BuildLogic(nullptr);
    if (weapon) weapon->AddSubscriber(this);
    // These listeners join this behaviour, not the logic, so they get what Event sends here and
    // the animation requests passed on in Reaction.
    if (auto* listener = Owner()->GetComponentInChildren<IAnimatorSubscriber>())
        AddSubscriber(listener);
    if (auto* effects = Owner()->GetComponentInChildren<IEffectSettings>()) AddSubscriber(effects);
    // Gives the UI its first magazine numbers before any shot.
    SendMagazine();
}

// A disabled weapon must not react to buttons. Nothing in this class subscribes to Input, so
// whoever did has to do it again after enabling.
void WeaponBehavior::OnDisabled() { ExtensionsBase::RemoveSubscriber(StaticType::Input, this); }

void WeaponBehavior::OnDestroyed() {
    // Repeated here together with UI, so neither service goes on sending to a destroyed weapon.
    ExtensionsBase::RemoveSubscriber(StaticType::Input, this);
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
}

} // namespace Qorv
