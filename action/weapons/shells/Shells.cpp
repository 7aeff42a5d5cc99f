/*
 * Turns shell requests into flying shells. Reaction unpacks the message and chooses the source of
 * the weapon numbers: the catalogue when the message has a sender, the passed settings otherwise.
 * Create then instantiates the template, picks the flight logic by the ShellType of its
 * ShellBehavior and connects the two. The running pool is reachable through a static reference,
 * set in OnCreated and cleared in OnDestroyed.
 */
#include "action/weapons/shells/Shells.h"

#include "action/units/contracts/IMaster.h"
#include "action/units/contracts/INetPlayer.h"
#include "action/weapons/NetChecks.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponStorage.h"
#include "action/weapons/shells/Shell.h"
#include "action/weapons/shells/Grenade.h"
#include "action/weapons/shells/Missile.h"
#include "action/weapons/shells/PhysicsGrenade.h"
#include "action/weapons/shells/ShellBehavior.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv {

namespace {

// A function-local static is constructed on first use, so the reference does not depend on the
// initialization order of other statics.
Engine::Ref<Shells>& CurrentPool() {
    static Engine::Ref<Shells> pool;
    return pool;
}

// The catalogue numbers of the weapon the performer's player carries, each current value held in
// its range; nullptr (with an error line) when they cannot be found.
std::shared_ptr<Settings> CatalogueSettings(int performerId) {
    // Each lookup depends on the one before: master, player, weapon id, record, settings. A gap
    // anywhere leads to null and is reported once below.
    auto* master = dynamic_cast<IMaster*>(ExtensionsBase::Instance(StaticType::Master));
    INetPlayer* player = master ? master->GetPlayerByOwnerID(performerId) : nullptr;
    auto* storage = dynamic_cast<IWeaponStorage*>(ExtensionsBase::Instance(StaticType::WeaponStorage));
    IWeaponData* record = player && storage ? storage->GetWeaponData(player->WeaponId()) : nullptr;
    Settings* numbers = record ? record->Settings() : nullptr;
    if (!numbers) {
        Engine::Log::Error("Shell request of performer " + std::to_string(performerId) +
                           " refused: no catalogue record of its weapon");
        return nullptr;
    }
    // The limits are applied to the clone that is handed out, not through the record's own
    // pointer. A current value of 50 in a range of 0 to 30, for instance, comes out as 30.
    std::shared_ptr<Settings> copy = numbers->Clone();
    for (const auto& setting : copy->List())
        if (setting && setting->value) setting->value->Clamp();
    return copy;
}

} // namespace

Shells* Shells::Instance() { return CurrentPool().Get(); }

std::vector<const IResource*> Shells::GetResources() {
    std::vector<const IResource*> out;
    // The pointers refer to the elements of shells, so they become invalid when that vector is
    // resized or reallocated.
    for (const ShellResource& row : shells) out.push_back(&row);
    return out;
}

// The pool created last becomes the current one.
void Shells::OnCreated() { CurrentPool().Reset(this); }

void Shells::OnStarted() {
    ResourcesContainer::OnStarted();
    ExtensionsBase::AddSubscriber(StaticType::Master, this);
}

void Shells::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::Master, this);
    // If a newer pool has already registered itself, the destruction of this one must leave that
    // reference alone.
    if (CurrentPool().Get() == this) CurrentPool().Reset();
}

void Shells::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    if (message != Qorv::Message::ShellRequest) return;
    // The index counts among the values of the requested type, not over the whole list: ints 0, 1
    // and 2 are id, performer and team, while vec3 0 and 1 are position and point. Adding another
    // int or vec3 ahead of these in a request would shift them.
    const int id = Get<int>(parameters, 0);
    const int performerId = Get<int>(parameters, 1);
    const glm::vec3 position = Get<glm::vec3>(parameters, 0);
    const glm::quat rotation = Get<glm::quat>(parameters, 0);
    Engine::SceneObject* target = Get<Engine::SceneObject*>(parameters, 0);
    const glm::vec3 point = Get<glm::vec3>(parameters, 1);
    const std::vector<glm::vec3> trajectory = Get<std::vector<glm::vec3>>(parameters, 0);
    const int team = Get<int>(parameters, 2);
    // A message with a sender has come from a peer; a local one skips this block and uses the
    // Settings pointer in its parameters.
    if (NetChecks::SenderOf(parameters)) {
        if (!NetChecks::FromPerformerOrMaster(parameters, performerId, "Shell request")) return;
        const std::shared_ptr<Settings> numbers = CatalogueSettings(performerId);
        if (!numbers) return;
        // The local shared pointer keeps the numbers alive during the call, and Create makes the
        // shell its own copy, so they may be released on return.
        Create(id, performerId, position, rotation, target, point, trajectory, numbers.get(), team);
        return;
    }
    Create(id, performerId, position, rotation, target, point, trajectory, Get<Settings*>(parameters, 0), team);
}

ShellBehavior* Shells::Create(int id, int performerId, glm::vec3 position, glm::quat rotation,
                              Engine::SceneObject* target, glm::vec3 point, std::vector<glm::vec3> trajectory,
                              const Settings* settings, int team) {
    const std::string idText = "[" + std::to_string(id) + "]";
    Engine::SceneObject* made = InstantiateResource(id, position, rotation);
    if (!made) {
        Engine::Log::Warning("Shell " + ExtensionMethods::FormatString(idText, "color:red") + " does not exist!", this);
        return nullptr;
    }
    Engine::Log::Info("Shell " + ExtensionMethods::FormatString(idText, "color:green") + " exists!", this);
    auto* behaviour = made->GetComponent<ShellBehavior>();
    // Stays null when the component is missing or its type is not one of the three cases, such as
    // ShellType::None; both end in the removal below.
    std::unique_ptr<Shell> flight;
    if (behaviour) {
        switch (behaviour->Type()) {
        case ShellType::PhysicsGrenade: flight = std::make_unique<PhysicsGrenade>(); break;
        case ShellType::Grenade: flight = std::make_unique<Grenade>(); break;
        case ShellType::Missile: flight = std::make_unique<Missile>(); break;
        default: break;
        }
    }
    if (!flight) {
        // A template that cannot fly would lie in the scene for good.
        Engine::Log::Error("Shell " + idText + ": the template has no ShellBehavior of a flying type; it is removed",
                           this);
        GetWorld()->Destroy(made);
        return nullptr;
    }
    // The copy has to exist before the flight logic starts, because PhysicsGrenade reads Speed
    // from it during its Init.
    Settings* own = behaviour->AdoptSettings(settings);
    flight->Init(behaviour->Rig(), target, point, std::move(trajectory), own);
    // Receives the pointer just adopted, so the flight logic and the behaviour work on one
    // Settings object and no second copy is made.
    behaviour->Init(own, std::move(flight));
    // Until these two calls the shell has team 0 and performer -1, the values that a touch or an
    // explosion would otherwise use.
    behaviour->SetTeam(team);
    behaviour->SetPerformerId(performerId);
    return behaviour;
}

} // namespace Qorv
