/*
 * Carries a unit from its template to the base screen and on to the battle start point. Load
 * restores the saved choice, InstantiateUnit makes the object, and PrepareUnitModelToBase makes it
 * the current unit and saves its index. Messages drive the rest: LevelLoaded places the current
 * unit at the start point, and ToBattle calls Select. The remaining methods are equipping steps
 * for derived loaders. currentUnit and currentIndex are the shared state, and the unit reference
 * can turn null when the object is destroyed.
 */
#include "action/units/loading/UnitLoaderBase.h"

#include "action/units/ActionLayers.h"
#include "action/units/SimpleNetPlayer.h"
#include "action/units/controllers/StandaloneController.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/inventory/Inventory.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/types/Page.h"
#include "data/profile/SaveParameterExtensions.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"


namespace Qorv {

namespace {

constexpr const char* StartPointsName = "_StartPoints";

} // namespace

UnitLoaderBase::UnitLoaderBase() : StaticService(SubscriberList::Walk::Snapshot, NullSubscriber::Logged) {}

void UnitLoaderBase::DeclareFields(Engine::FieldVisitor& v) {
    SceneObjectsLoader::DeclareFields(v);
    QORV_FIELD(v, baseController);
    QORV_FIELD(v, unitPointBase);
    QORV_FIELD(v, cameraPrefab);
    QORV_FIELD(v, bodyMaterial);
}

std::string UnitLoaderBase::Description() const { return SceneObjectsLoader::Description(); }

void UnitLoaderBase::OnCreated() { RegisterInstance(); }

void UnitLoaderBase::OnDestroyed() {
    UnregisterInstance();
    SceneObjectsLoader::OnDestroyed();
}

void UnitLoaderBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    SceneObjectsLoader::Reaction(message, parameters);
    if (message == Qorv::Message::LevelLoaded) SetStartPoint();
    else if (message == Qorv::Message::ToBattle) Select();
}

void UnitLoaderBase::Load() {
    SceneObjectsLoader::Load();
    // A bundle that arrives later only refreshes the templates: the unit shown or driven stays.
    if (currentUnit.Get()) return;
    int index = ExtensionMethods::Get(SaveKey::Unit, 0);
    // A saved index past the end falls back to the first unit: with 4 templates, 4 becomes 0. A
    // negative one passes through and is refused by InstantiateUnit, so no unit is shown.
    if (index >= static_cast<int>(Container().size())) index = 0;
    Engine::SceneObject* unit = InstantiateUnit(index, unitPointBase.Get(), true);
    if (unit) PrepareUnitModelToBase(index, unit);
}

Engine::SceneObject* UnitLoaderBase::InstantiateUnit(int index, Engine::SceneObject* parent, bool isMine) {
    const auto& templates = Container();
    if (index < 0) {
        Engine::Log::Error(ExtensionMethods::Format("Try to choose incorrect unit model '{0}'", index), this);
        return nullptr;
    }
    // Checked before the upper bound, because the fallback to template 0 below needs at least one
    // template.
    if (templates.empty()) {
        Engine::Log::Error(ExtensionMethods::Format("Try to choose incorrect unit model '{0}/{1}'", index, 0), this);
        return nullptr;
    }
    // Too high an index is logged but still yields a unit, unlike a negative one: 5 of 3 templates
    // logs '5/3' and uses template 0.
    if (static_cast<size_t>(index) >= templates.size()) {
        Engine::Log::Error(ExtensionMethods::Format("Try to choose incorrect unit model '{0}/{1}'", index,
                                                    static_cast<int>(templates.size())),
                           this);
        index = 0;
    }
    const auto& model = templates[static_cast<size_t>(index)];
    Engine::World* world = Owner() ? Owner()->GetWorld() : Engine::World::Current();
    if (!model || !world) return nullptr;
    Engine::SceneObject* unit = model->Instantiate(*world, parent);
    if (!unit) return nullptr;
    // The object takes its template's name before OnInstantiated runs, so that hook sees the final
    // name.
    unit->SetName(model->Name());
    Engine::Log::Info(ExtensionMethods::Format("Instantiated asset '{0}'", model->Name()), unit);
    OnInstantiated(unit, isMine);
    return unit;
}

void UnitLoaderBase::PrepareUnitModelToBase(int index, Engine::SceneObject* unit) {
    // Passing the current unit again must not destroy it, hence the comparison. The old unit goes
    // before currentUnit is overwritten, as that reference is the way to find it.
    if (Engine::SceneObject* previous = currentUnit.Get(); previous && previous != unit)
        if (Engine::World* world = previous->GetWorld()) world->Destroy(previous);
    currentIndex = index;
    currentUnit.Reset(unit);
    // Saved each time a unit is shown, not just when it goes to battle, so the next Load returns
    // to the last one viewed.
    ExtensionMethods::Set(SaveKey::Unit, static_cast<int32_t>(index));
    SetAnimatorController(unit, baseController);
}

void UnitLoaderBase::SetStartPoint() {
    const Engine::World* world = Owner() ? Owner()->GetWorld() : Engine::World::Current();
    Engine::SceneObject* points = world ? world->FindByName(StartPointsName) : nullptr;
    // Points that are inactive or already being destroyed count as absent, so a unit is not placed
    // by a set that is on its way out.
    if (!points || !points->ActiveInHierarchy() || points->IsDestroying()) {
        Engine::Log::Error("Start Points is null!", this);
        return;
    }
    // The start point is the first child of the first group; other groups and points are not
    // looked at.
    Engine::SceneObject* group = points->Child(0);
    Engine::SceneObject* point = group ? group->Child(0) : nullptr;
    if (!point) {
        Engine::Log::Error(Description() + ": " + StartPointsName + " holds no start point", this);
        return;
    }
    // Kept even when there is no current unit yet.
    unitPointBattle.Reset(point);
    Engine::SceneObject* unit = currentUnit.Get();
    if (!unit) return;
    // Read before detaching and put back after the move, so the unit takes the point's position
    // but keeps its own facing.
    const glm::quat rotation = unit->Rotation();
    unit->SetParent(nullptr);
    unit->SetPosition(point->Position());
    unit->SetRotation(rotation);
}

void UnitLoaderBase::Customize() {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::Equipment));
}

Engine::SceneObject* UnitLoaderBase::InstantiateCamera() {
    // An empty path means no camera is configured and is not an error, while a path that fails to
    // load is logged. Callers must expect nullptr in both cases.
    if (cameraPrefab.empty()) return nullptr;
    std::unique_ptr<ObjectTemplate> model = ObjectTemplate::Load(cameraPrefab);
    Engine::World* world = Owner() ? Owner()->GetWorld() : Engine::World::Current();
    if (!model || !world) {
        Engine::Log::Error(Description() + ": there is no camera template '" + cameraPrefab + "'", this);
        return nullptr;
    }
    return model->Instantiate(*world, nullptr);
}

void UnitLoaderBase::Announce(Engine::SceneObject* unit) {
    // The routine outlives this call, so it gets weak references instead of raw pointers.
    StartRoutine(AnnounceAtEndOfFrame(Engine::Ref<UnitLoaderBase>(this), Engine::Ref<Engine::SceneObject>(unit)));
}

Engine::Routine UnitLoaderBase::AnnounceAtEndOfFrame(Engine::Ref<UnitLoaderBase> self, Engine::Ref<Engine::SceneObject> unit) {
    co_await Engine::EndOfFrame{};
    // Both are looked up again after the wait, since either object may have been destroyed during
    // the frame; then no event is sent.
    UnitLoaderBase* loader = self.Get();
    Engine::SceneObject* announced = unit.Get();
    if (loader && announced) loader->Event(Qorv::Message::UnitInstantiated, {announced});
}

void UnitLoaderBase::AddHeadTrigger(Engine::SceneObject* unit) {
    Engine::SceneObject* head = ExtensionMethods::FindRecursively(unit, "Head");
    // A model without a "Head" descendant simply gets no trigger.
    if (!head) return;
    auto* sphere = ExtensionMethods::GetOrAdd<Engine::SphereCollider>(head);
    sphere->SetRadius(0.25f);
    sphere->SetIsTrigger(true);
}

void UnitLoaderBase::SetLayerTree(Engine::SceneObject* unit, const char* layer) {
    ExtensionMethods::SetLayer(unit, NameToLayer(layer));
}

void UnitLoaderBase::AddHitPointsIdentityInventory(Engine::SceneObject* unit, int team) {
    ExtensionMethods::GetOrAdd<HitPointsSystem>(unit)->Init();
    auto* identity = ExtensionMethods::GetOrAdd<SimpleNetPlayer>(unit);
    identity->SetTeamID(team);
    // The team is given to the controller only if one is already on the unit; none is added here,
    // so callers add it first.
    if (auto* controller = unit->GetComponent<StandaloneController>()) controller->SetTeam(team);
    ExtensionMethods::GetOrAdd<Inventory>(unit)->Init();
}

void UnitLoaderBase::SetAnimatorController(Engine::SceneObject* unit, const std::string& path) {
    // An empty path leaves the animator with the controller it came with.
    if (!unit || path.empty()) return;
    if (auto* animator = unit->GetComponentInChildren<Engine::Animator>()) animator->SetControllerPath(path);
}

} // namespace Qorv
