/*
 * Runs the follower edition's game: the player's group on the base page, the timed round, and the
 * bonuses and gifts laid during it. Messages enter through Reaction, and inRound tells a running
 * round from the rest. StartBattle equips the shown leader, enrols the followers and starts the
 * timer, bonus and gift routines; EndGame stops them but leaves the bands on the scene for the
 * result page. Units, gifts and bonuses are held by references that can read null, so they are
 * filtered before use. Routines hold the manager the same way and fetch it again after a wait.
 */
#include "editions/followers/GameManagerMabbex.h"

#include "action/match/contracts/GamePhase.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/bots/AI.h"
#include "action/units/contracts/IAIDispacther.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/TopDownPController.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IMainCamera.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/contracts/ISounds.h"
#include "action/units/contracts/IRespawnController.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "core/contracts/IUI.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/player/DataTops.h"
#include "core/bus/IEventsQueue.h"
#include "core/contracts/IAnalitycs.h"
#include "core/utilities/ObjectUtilities.h"
#include "editions/followers/bonuses/UnitGift.h"
#include "data/reference/DesignerPointer.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/units/Attacker.h"
#include "editions/followers/units/CustomizerMabbex.h"
#include "editions/followers/units/Recruiter.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Qorv::MABBEX {

namespace {

// Asks Exists before Instance, so a service that was not registered comes back as null and the
// caller can go on without it.
template <class T>
T* Service(StaticType type) {
    return ExtensionsBase::Exists(type) ? ExtensionsBase::Instance<T>(type) : nullptr;
}

// A missing record counts as 0, which lets GroupSize add two values without testing either.
int64_t LongValue(const char* id) {
    DataLong* record = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, id);
    return record ? record->Value() : 0;
}

// Without a UI service the page reads as None, the same value OpenBasePage takes to mean that no
// page is open yet.
Page CurrentPage() {
    IUI* ui = Service<IUI>(StaticType::UI);
    return ui ? ui->CurrentPage() : Page::None;
}

// Puts an object on a named layer; a layer no table names is reported.
void PutOnLayer(Engine::SceneObject* object, const std::string& name) {
    // A negative number means the name is unknown; the object then keeps the layer it had.
    const int layer = Engine::LayerMask::NameToLayer(name);
    if (layer < 0) {
        Engine::Log::Error("No physics layer is named \"" + name + "\"", object);
        return;
    }
    object->SetLayer(layer);
}

// A child of the unit at its origin.
Engine::SceneObject* Child(Engine::SceneObject* unit, const char* name) {
    Engine::SceneObject* made = unit->GetWorld()->CreateObject(name, unit);
    made->SetLocalPosition(glm::vec3(0.0f));
    return made;
}

// Picks a team's entry and falls back to the first for a team outside the list, the neutral -1
// included. With three entries, team 2 gets the third, while teams 3 and -1 get the first. The
// list must not be empty, since front() on an empty vector is undefined; GetColor, TeamMaterial
// and GetEffect test for that before they call.
template <class T>
const T& Entry(const std::vector<T>& list, int team) {
    return team < 0 || team >= static_cast<int>(list.size()) ? list.front() : list[static_cast<size_t>(team)];
}

} // namespace

void GameManagerMabbex::DeclareFields(Engine::FieldVisitor& v) {
    GameManager::DeclareFields(v);
    QORV_FIELD(v, colors);
    QORV_FIELD(v, materials);
    QORV_FIELD(v, effects);
    QORV_FIELD(v, canStop);
    QORV_FIELD(v, actionRadius);
    QORV_FIELD(v, layers);
    QORV_FIELD(v, timer);
    QORV_FIELD(v, timeSounds);
    QORV_FIELD(v, dataResourceResultCloseCountId);
    QORV_FIELD(v, dataLongAdsOnEndBattleId);
    DeclarePointerField(v, "priceBattleCompleteAds", priceBattleCompleteAds);
    QORV_FIELD(v, bonuses);
    QORV_FIELD(v, bonusesTimer);
    QORV_FIELD(v, bonusesRandom);
    QORV_FIELD(v, bonusesMax);
    QORV_FIELD(v, dataUnitGifts);
    QORV_FIELD(v, giftsCount);
    QORV_FIELD(v, giftTemplate);
}

// Null both when no game manager service exists and when the registered one is of another class,
// as dynamic_cast passes null through.
GameManagerMabbex* GameManagerMabbex::Find() {
    return dynamic_cast<GameManagerMabbex*>(Service<IGameManager>(StaticType::GameManager));
}

void GameManagerMabbex::OnCreated() {
    GameManager::OnCreated();
    layers.Apply();
}

// ---- units ----

ColliderInfo* GameManagerMabbex::InstantiateUnit(DataUnitMabbex* skin) {
    ReferenceUnitMabbex* reference = skin ? skin->Reference() : nullptr;
    if (!reference || !Owner()) return nullptr;
    const std::string& path = reference->Template();
    Engine::SceneObject* made = nullptr;
    // When a loader service exists its answer is final: a template it cannot find is not tried
    // again through ObjectTemplate::Load, which serves the case without a loader.
    if (auto* loader = Service<IResourcesLoader>(StaticType::ResourcesLoader)) {
        if (ObjectTemplate* found = loader->Load<ObjectTemplate>(path)) made = found->Instantiate(*Owner()->GetWorld());
    } else if (auto found = ObjectTemplate::Load(path)) {
        made = found->Instantiate(*Owner()->GetWorld());
    }
    ColliderInfo* info = made ? made->GetComponent<ColliderInfo>() : nullptr;
    if (!info) {
        // An instance without a ColliderInfo cannot serve as a unit, so it is destroyed before
        // null is returned and no stray object stays in the scene.
        if (made) Owner()->GetWorld()->Destroy(made);
        return nullptr;
    }
    made->SetName(reference->Id());
    // A neutral skin is dressed in team 0's material; any other brings the material of its own
    // reference.
    if (auto* customizer = dynamic_cast<CustomizerMabbex*>(info->Customizer()))
        customizer->SetData(skin, reference->IsNeutral() ? TeamMaterial(0) : reference->Material());
    return info;
}

// The leader is included: with longs.peoples at 4 and longs.peoples.bonus at 2 the result is 7. A
// negative sum is raised to 0 first, so the size is at least 1. EndGame zeroes the bonus, which
// limits it to one round.
int GameManagerMabbex::GroupSize() const {
    return static_cast<int>(std::max<int64_t>(0, LongValue("longs.peoples") + LongValue("longs.peoples.bonus"))) + 1;
}

// Units destroyed since the group was built are skipped and the order is kept, so index 0 is the
// leader as long as the leader still exists.
std::vector<ColliderInfo*> GameManagerMabbex::Group() const {
    std::vector<ColliderInfo*> out;
    for (const auto& unit : group)
        if (ColliderInfo* live = unit.Get()) out.push_back(live);
    return out;
}

void GameManagerMabbex::ClearGroup() {
    for (const auto& unit : group)
        if (ColliderInfo* live = unit.Get()) live->Owner()->GetWorld()->Destroy(live->Owner());
    group.clear();
}

// Rebuilds the group for a skin: the old units are destroyed, a new leader is put at the anchor
// and the followers are placed in formation around it. A null skin just leaves the group empty.
void GameManagerMabbex::SetCurrent(DataUnitMabbex* skin) {
    const std::vector<ColliderInfo*> shown = Group();
    // Nothing changes when the same skin is already shown at full strength. A lost follower, one
    // that failed to load or a changed longs.peoples makes the counts differ and forces a rebuild.
    if (!shown.empty() && static_cast<int>(shown.size()) == GroupSize() && skin && current.Get() == skin) return;
    glm::vec3 anchor(0.0f);
    // Changing skins on the base page keeps the leader's place, which must be read before
    // ClearGroup destroys the unit. After a round EndGame has reset current, so the anchor stays
    // zero and the group returns to a spawn point instead of the spot where the round ended.
    if (!shown.empty() && current.Get()) anchor = shown.front()->Owner()->Position();
    ClearGroup();
    // The zero vector doubles as the sign for no anchor, so a leader standing exactly at the
    // origin is also moved to a spawn point when one is found.
    if (anchor == glm::vec3(0.0f))
        if (auto* respawns = Service<IRespawnController>(StaticType::RespawnController))
            if (Engine::SceneObject* point = respawns->GetPoint(0, 2.0f)) anchor = point->Position();
    current.Reset(skin);
    if (!skin) return;

    ColliderInfo* leader = InstantiateUnit(skin);
    if (!leader) {
        ReferenceUnitMabbex* reference = skin->Reference();
        Engine::Log::Error(ExtensionMethods::Format("Prefab '{0}' was not found!", reference ? reference->Template() : std::string()),
                           this);
        return;
    }
    Engine::SceneObject* leaderObject = leader->Owner();
    leaderObject->SetPosition(anchor);
    if (Engine::SceneObject* model = leader->Model()) {
        model->SetPosition(anchor);
        if (auto* camera = Service<IMainCamera>(StaticType::MainCamera)) camera->SetTarget(model);
    }
    group.emplace_back(leader);
    const glm::quat turn = leaderObject->Rotation();
    const glm::vec3 right = turn * glm::vec3(1, 0, 0);
    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    // GroupSize counts the leader, hence i + 1: a size of 7 runs i from 0 to 5 and makes six
    // followers.
    for (int i = 0; i + 1 < GroupSize(); ++i) {
        ColliderInfo* follower = InstantiateUnit(skin);
        if (!follower) continue;
        const glm::vec3 offset = Recruiter::FormationOffset(i);
        // The offset is in the leader's own axes. If the leader is turned so that right is (0, 0,
        // -1) and forward is (1, 0, 0), an offset of x 1, z -2 lands at the anchor plus (-2, 0,
        // -1). The height is then taken from the anchor.
        glm::vec3 place = anchor + right * offset.x + forward * offset.z;
        place.y = anchor.y;
        follower->Owner()->SetPosition(place);
        if (Engine::SceneObject* model = follower->Model()) model->SetPosition(place);
        group.emplace_back(follower);
    }
    ShowForPage(CurrentPage());
}

// In the shop the leader is shown alone in its shop quality. The followers' models are hidden but
// their units stay in the group, so SetCurrent still counts them and another page merely switches
// the models back on.
void GameManagerMabbex::ShowForPage(Page page) {
    const bool shop = page == Page::Shop;
    const std::vector<ColliderInfo*> shown = Group();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i == 0) {
            if (auto* customizer = dynamic_cast<CustomizerMabbex*>(shown[i]->Customizer())) customizer->SetQuality(shop);
            continue;
        }
        if (Engine::SceneObject* model = shown[i]->Model()) model->SetActive(!shop);
    }
}

// The base class handles the message first. A round can be ended here by a page change as well as
// by the result phase, and both may arrive for the same round, which EndGame allows for.
void GameManagerMabbex::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    GameManager::Reaction(message, parameters);
    auto* skins = ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units);
    switch (message) {
    case Message::SetPage: {
        const Page page = ExtensionMethods::Get<Page>(parameters, 0);
        if (page == Page::Result || page == Page::Respawn) EndGame();
        if (page == Page::Base) {
            CongratulateSkins();
            if (skins) SetCurrent(skins->Current());
            ClearGifts();
            // A check still waiting for its frame is dropped, so quick returns to the base page
            // leave one pending check, not several.
            if (topsRoutine.IsRunning()) StopRoutine(topsRoutine);
            topsRoutine = StartRoutine(CheckTopsLater(Engine::Ref<GameManagerMabbex>(this)));
        }
        ShowForPage(page);
        break;
    }
    case Message::ProfileLoaded:
        if (skins) SetCurrent(skins->Current());
        // The scene opens on the base window with no page asked for yet: the base page is asked
        // for once every subscriber has heard of the profile, so that its steps (the skins'
        // congratulations, the leaderboard check, the daily bonus) run at launch as on every
        // return from a round.
        if (CurrentPage() == Page::None && !launchRoutine.IsRunning()) launchRoutine = StartRoutine(OpenBasePage(Engine::Ref<GameManagerMabbex>(this)));
        break;
    case Message::ItemClick: {
        // A row of the shop: its skin shown on the base page's group, its effect on the leader.
        if (inRound) break;
        auto* object = ExtensionMethods::Get<DataObjectMabbex*>(parameters, 0);
        const ReferenceType kind = ExtensionMethods::Get<ReferenceType>(parameters, 0);
        if (kind == ReferenceType::Units) {
            if (auto* skin = dynamic_cast<DataUnitMabbex*>(object)) SetCurrent(skin);
        } else if (kind == ReferenceType::Effects) {
            if (auto* effect = dynamic_cast<DataEffectMabbex*>(object)) DrawEffect(effect);
        }
        break;
    }
    case Message::ToBattle:
        if (DataLong* sessions = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.sessions"))
            sessions->Set(sessions->Value() + 1);
        ToBattle();
        break;
    case Message::ToHangar:
        // A true flag in the message skips ShowADS altogether, so such a return is not counted
        // towards the ad interval either.
        if (!ExtensionMethods::Get<bool>(parameters, 0)) ShowADS();
        // Leaving the round takes every band of it away, the rivals and their members with the
        // player's: the base page builds the group anew.
        if (!inRound) DestroyBands();
        ClearGroup();
        break;
    case Message::GamePhase:
        if (ExtensionMethods::Get<GamePhase>(parameters, 0) == GamePhase::Result) EndGame();
        break;
    default:
        break;
    }
}

// ---- the round ----

void GameManagerMabbex::DestroyBands() {
    // The members are reached through the band's component, so their units are destroyed before
    // the band's owner. GetPlayers hands out a separate list, so the loop does not depend on
    // players staying unchanged while objects go.
    Engine::World* world = Owner()->GetWorld();
    for (PlayerMabbex* band : GetPlayers()) {
        for (BOTS::AI* member : band->Members())
            if (Engine::SceneObject* unit = member->UnitObject()) world->Destroy(unit);
        world->Destroy(band->Owner());
    }
    players.clear();
}

// A PlayerMabbex on the leader is the mark of an earlier round, since PrepareToBattle puts it
// there. Equipping that leader again would add a second controller and second spheres, so the
// bands and the group are destroyed and a plain group is built. SetCurrent also fills current,
// which EndGame had emptied and ToBattle requires.
void GameManagerMabbex::ResetLastRound() {
    const std::vector<ColliderInfo*> shown = Group();
    if (shown.empty() || !shown.front()->Owner()->GetComponent<PlayerMabbex>()) return;
    DestroyBands();
    ClearGroup();
    auto* skins = ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units);
    SetCurrent(skins ? skins->Current() : nullptr);
}

void GameManagerMabbex::ToBattle() {
    // While StartBattle waits for its second frame the leader already carries a PlayerMabbex but
    // inRound is still false. Without the startRoutine test, a second request in that gap would
    // tear down the round being started.
    if (!inRound && !startRoutine.IsRunning()) ResetLastRound();
    if (Group().empty() || !current.Get()) {
        Engine::Log::Error("A round cannot start without the player's unit on the base page", this);
        return;
    }
    if (startRoutine.IsRunning()) return;
    startRoutine = StartRoutine(StartBattle(Engine::Ref<GameManagerMabbex>(this)));
}

// Starts the round in steps a frame apart: the battle page is requested, the leader is equipped,
// then the followers are enrolled and the clocks started. The manager, skin or units may vanish
// during a wait, so they are looked up again after it. Every early exit comes before inRound is
// set.
Engine::Routine GameManagerMabbex::StartBattle(Engine::Ref<GameManagerMabbex> self) {
    if (IUI* ui = Service<IUI>(StaticType::UI)) ui->Reaction(Message::RequestPage, MessageParameters(Page::Battle));
    co_await Engine::NextFrame{};
    GameManagerMabbex* manager = self.Get();
    if (!manager) co_return;
    std::vector<ColliderInfo*> shown = manager->Group();
    DataUnitMabbex* skin = manager->current.Get();
    if (shown.empty() || !skin) co_return;
    Engine::SceneObject* leader = shown.front()->Owner();
    manager->PrepareToBattle(leader, skin->ReferenceId(), true, 0);
    const Engine::Ref<DataUnitMabbex> skinRef(skin);
    co_await Engine::NextFrame{};
    manager = self.Get();
    if (!manager || !skinRef.Get()) co_return;
    shown = manager->Group();
    auto* recruiter = shown.empty() ? nullptr : shown.front()->Owner()->GetComponentInChildren<Recruiter>();
    if (!recruiter) {
        Engine::Log::Error("The player's leader has no action sphere: the round does not start", manager);
        co_return;
    }
    // SetActionSphere already ran Init once, before PrepareToBattle gave the leader its
    // PlayerMabbex; this call runs with the band in place.
    recruiter->Init();
    auto* dispatcher = Service<IAIDispacther>(StaticType::AIDispatcher);
    if (!dispatcher && shown.size() > 1) Engine::Log::Error("No bot dispatcher: the starting followers stay out of the band", manager);
    // Index 0 is the leader, so followers start at 1. Each is first made a bot of the neutral team
    // -1 and then handed to the recruiter. Without a dispatcher the loop does not run, but the
    // round still starts.
    for (size_t i = 1; i < shown.size() && dispatcher; ++i) {
        dispatcher->SetBot(shown[i], -1, skinRef.Get());
        recruiter->SetMine(shown[i], false);
    }
    // Leftovers of an earlier round are cleared before the new handles are stored; a later
    // StopRound would stop the routines just started.
    manager->StopRound();
    manager->ClearBonuses();
    manager->inRound = true;
    manager->timerRoutine = manager->StartRoutine(Timer(self, manager->timer));
    manager->bonusesRoutine = manager->StartRoutine(Bonuses(self));
    manager->SpawnGifts();
    // Sent last, so whoever reacts to the Game phase finds inRound set and the timer and bonus
    // routines started.
    if (IUI* ui = Service<IUI>(StaticType::UI)) ui->Reaction(Message::GamePhase, MessageParameters(GamePhase::Game));
}

// A second passes before the count drops, so the starting value itself is not reported: a timer of
// 60 reports 59 first and 0 last. The length is passed by value, so changing the field does not
// alter a running round. Zero or less goes straight to the result.
Engine::Routine GameManagerMabbex::Timer(Engine::Ref<GameManagerMabbex> self, int seconds) {
    while (seconds > 0) {
        co_await Engine::WaitSeconds{1.0};
        GameManagerMabbex* manager = self.Get();
        if (!manager) co_return;
        seconds -= 1;
        manager->Inform(seconds);
        if (IUI* ui = Service<IUI>(StaticType::UI)) ui->Reaction(Message::Timer, MessageParameters(int32_t{seconds}));
    }
    GameManagerMabbex* manager = self.Get();
    if (!manager) co_return;
    // This routine ends here: the round's end must not stop it under its own feet.
    manager->timerRoutine = Engine::RoutineHandle();
    IUI* ui = Service<IUI>(StaticType::UI);
    if (ui) ui->Reaction(Message::GamePhase, MessageParameters(GamePhase::Result));
    // Reactions to the result phase may have destroyed the manager or already ended the round
    // through Reaction, hence the new lookup; the EndGame below accepts a round that is over.
    manager = self.Get();
    if (!manager) co_return;
    manager->EndGame();
    // The bands still exist at this point because EndGame destroys none of them, so the result
    // page can be given plain pointers in their final order.
    std::vector<PlayerMabbex*> ranked = manager->RankPlayers();
    if (ui) ui->Reaction(Message::RequestPage, MessageParameters(Page::Result, ranked));
}

// Announces 60, 30, 10, 3, 2 and 1 seconds left and returns without a sound or a page for other
// values.
void GameManagerMabbex::Inform(int left) {
    if (timeSounds.empty()) return;
    const int count = static_cast<int>(timeSounds.size());
    int sound = -1;
    glm::vec4 colour(1.0f);
    if (left == 60 || left == 30 || left == 10) {
        // The three long marks share the fourth sound, or the last one of a shorter list: five
        // sounds give min(5, 4) - 1 = 3, two give min(2, 4) - 1 = 1.
        sound = timeSounds[static_cast<size_t>(std::min(count, 4) - 1)];
        // The mark at 60 stays white; 30 and 10 are yellow.
        if (left <= 30) colour = glm::vec4(1.0f, 0.92f, 0.016f, 1.0f);
    } else if (left >= 1 && left <= 3) {
        // The last seconds pick a sound by their number: 3 left plays index 2 and 1 left plays
        // index 0. With two sounds in the list, 3 left falls back to index 1.
        sound = timeSounds[static_cast<size_t>(std::min(count, left) - 1)];
        colour = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    } else {
        return;
    }
    if (auto* sounds = Service<ISounds>(StaticType::Sounds)) sounds->Play(sound, {});
    if (IUI* ui = Service<IUI>(StaticType::UI))
        ui->Reaction(Message::SetPage, MessageParameters(Page::TimeInformer, std::to_string(left) + "\n" + ExtensionMethods::Translate("label_sec"), colour));
}

void GameManagerMabbex::ShowADS() {
    auto* closes = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, dataResourceResultCloseCountId);
    if (!closes) return;
    // The close is counted before any test below, so it adds up even when no ad is due or
    // configured.
    closes->Set(closes->Value() + 1.0);
    auto* every = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, dataLongAdsOnEndBattleId);
    const int64_t interval = every ? every->Value() : 0;
    // The interval test has to precede the modulo, which would otherwise divide by zero when the
    // record is missing. With an interval of 3 the ad is due at closes 3, 6 and 9.
    if (interval <= 0 || !priceBattleCompleteAds) return;
    if (static_cast<int64_t>(closes->Value()) % interval != 0) return;
    // Without an ads service there is no interstitial to show.
    if (ExtensionsBase::Exists(StaticType::AdsManager)) priceBattleCompleteAds->Pay(Payer(), {});
}

// Can be called with nothing running, as each handle is tested first. Emptying the handles
// afterwards leaves no link to a finished routine.
void GameManagerMabbex::StopRound() {
    if (timerRoutine.IsRunning()) StopRoutine(timerRoutine);
    timerRoutine = Engine::RoutineHandle();
    if (bonusesRoutine.IsRunning()) StopRoutine(bonusesRoutine);
    bonusesRoutine = Engine::RoutineHandle();
    if (giftsRoutine.IsRunning()) StopRoutine(giftsRoutine);
    giftsRoutine = Engine::RoutineHandle();
}

// ---- gifts ----

void GameManagerMabbex::SpawnGifts() {
    if (giftsRoutine.IsRunning()) StopRoutine(giftsRoutine);
    giftsRoutine = StartRoutine(Gifts(Engine::Ref<GameManagerMabbex>(this)));
}

// Lays a random number of gifts, at most one per frame. Candidates are the skins not yet available
// to the payer, so a player who has them all gets none. The candidates are chosen once, at the
// start of the run.
Engine::Routine GameManagerMabbex::Gifts(Engine::Ref<GameManagerMabbex> self) {
    GameManagerMabbex* manager = self.Get();
    // Kept by index: the designer list is the manager's, read again at every gift.
    std::vector<size_t> candidates;
    IPayer* payer = manager->Payer();
    for (size_t i = 0; i < manager->dataUnitGifts.size(); ++i)
        if (DataUnitMabbex* skin = manager->dataUnitGifts[i].DataUnit(); skin && !skin->Available(payer)) candidates.push_back(i);
    if (candidates.empty()) co_return;
    const int count = static_cast<int>(Engine::Random::Range(manager->giftsCount.min, manager->giftsCount.max));
    for (int i = 0; i < count; ++i) {
        manager = self.Get();
        if (!manager || !manager->SpawnGift(candidates)) co_return;
        co_await Engine::NextFrame{};
    }
}

// False tells the Gifts routine to give up, as a missing record or an unusable template would fail
// again for the next gift. Lack of a free spawn point returns true: that gift is skipped and the
// routine tries the next one a frame later.
bool GameManagerMabbex::SpawnGift(const std::vector<size_t>& candidates) {
    std::vector<DataUnitGift*> records;
    // The indexes may be some frames old, so each is checked against the present size of the list.
    // The pointers gathered here lead into dataUnitGifts and must not be kept beyond this call.
    for (size_t index : candidates)
        if (index < dataUnitGifts.size()) records.push_back(&dataUnitGifts[index]);
    if (records.empty()) return false;
    auto* respawns = Service<IRespawnController>(StaticType::RespawnController);
    Engine::SceneObject* point = respawns ? respawns->GetPoint(-1, 2.0f) : nullptr;
    if (!point) {
        Engine::Log::Error("No free neutral spawn point: a gift is not laid", this);
        return true;
    }
    Engine::SceneObject* made = nullptr;
    if (auto* loader = Service<IResourcesLoader>(StaticType::ResourcesLoader)) {
        if (ObjectTemplate* found = loader->Load<ObjectTemplate>(giftTemplate)) made = found->Instantiate(*Owner()->GetWorld());
    } else if (auto found = ObjectTemplate::Load(giftTemplate)) {
        made = found->Instantiate(*Owner()->GetWorld());
    }
    auto* gift = made ? made->GetComponentInChildren<UnitGift>() : nullptr;
    if (!gift) {
        if (made) made->GetWorld()->Destroy(made);
        Engine::Log::Error("Gift template '" + giftTemplate + "' was not found!", this);
        return false;
    }
    // The draw is made from all the candidates each time, so the same skin can be laid more than
    // once in a round.
    DataUnitGift* picked = ExtensionMethods::RandomWeightElement(records);
    gift->Init(*picked);
    made->SetPosition(point->Position());
    gifts.emplace_back(gift);
    return true;
}

std::vector<UnitGift*> GameManagerMabbex::Gifts() const {
    std::vector<UnitGift*> out;
    for (const auto& gift : gifts)
        if (UnitGift* live = gift.Get()) out.push_back(live);
    return out;
}

void GameManagerMabbex::ClearGifts() {
    // The loop runs over the separate list Gifts() returns, so it does not depend on the member
    // staying unchanged while objects are destroyed.
    for (UnitGift* gift : Gifts()) gift->Owner()->GetWorld()->Destroy(gift->Owner());
    gifts.clear();
}

// ---- the base page's congratulations ----

void GameManagerMabbex::CongratulateSkins() {
    auto* skins = ExtensionsBase::GetDatas<DataUnitsMabbex>(ReferenceType::Units);
    if (!skins) return;
    auto* queue = Service<IEventsQueue>(StaticType::EventsQueue);
    auto* analytics = Service<IAnalitycs>(StaticType::Analitycs);
    IPayer* payer = Payer();
    for (const auto& item : skins->Items()) {
        auto* skin = dynamic_cast<DataUnitMabbex*>(item.get());
        // Show() serves as the mark for a skin already congratulated. An available skin without it
        // is queued for its page and then marked, so the next visit to the base page passes it by.
        if (!skin || skin->Show() || !skin->Available(payer)) continue;
        if (queue) queue->AddToQueue(StaticType::UI, Message::RequestPage, true, MessageParameters(Page::Congratulation, skin));
        skin->SetShow(true);
        if (analytics) {
            Engine::ValueDict event;
            event.Set("skin_name", Engine::Value(skin->ReferenceId()));
            event.Set("unlock_reason", Engine::Value(std::string("quest")));
            analytics->SendEvent("skin_unlock", event);
        }
    }
}

Engine::Routine GameManagerMabbex::CheckTopsLater(Engine::Ref<GameManagerMabbex> self) {
    co_await Engine::NextFrame{};
    if (GameManagerMabbex* manager = self.Get()) manager->CheckTops();
}

// Finds the leaderboard with the most negative delta and queues its reward page. Deltas of -2, 3
// and -5 raise best to 2, leave it, then raise it to 5, so the third wins. Since best starts at 0,
// a zero or positive delta cannot win, and on a tie the earlier board stays.
void GameManagerMabbex::CheckTops() {
    auto* tops = ExtensionsBase::GetDatas<DataTops>(ReferenceType::Tops);
    if (!tops) return;
    int64_t best = 0;
    DataTop* winner = nullptr;
    for (const auto& item : tops->Items()) {
        auto* top = dynamic_cast<DataTop*>(item.get());
        if (!top || top->Members().Items().empty()) continue;
        // The delta is read before SaveLastPlace is called below. That call is made for losing
        // boards too, but not for boards without members.
        const int64_t delta = top->Delta();
        Engine::Log::Info(ExtensionMethods::Format("<color=yellow>Check Top {0}! Delta: {1}</color>", top->Id(), delta), this);
        if (-delta > best) {
            best = -delta;
            winner = top;
        }
        top->SaveLastPlace();
    }
    if (!winner) return;
    Engine::Log::Info(ExtensionMethods::Format("<color=cyan>Top {0} is not null! Delta: {1}</color>", winner->Id(), best), this);
    if (auto* queue = Service<IEventsQueue>(StaticType::EventsQueue))
        queue->AddToQueue(StaticType::UI, Message::RequestPage, true, MessageParameters(Page::CongratulationReward, winner, best));
}

// ---- bonuses ----

Engine::Routine GameManagerMabbex::Bonuses(Engine::Ref<GameManagerMabbex> self) {
    // The manager is looked up on every pass, so the routine ends by itself once the manager is
    // gone. The first batch is laid at once, and the floor of 0.1 seconds keeps a zero or negative
    // bonusesTimer from asking for a batch every frame.
    while (GameManagerMabbex* manager = self.Get()) {
        manager->SpawnBonuses();
        co_await Engine::WaitSeconds{std::max(0.1, static_cast<double>(manager->bonusesTimer))};
    }
}

void GameManagerMabbex::SpawnBonuses() {
    // The limit decides whether a batch starts, not how far it goes: with bonusesMax at 10 and 9
    // on the scene, a batch of three is still laid.
    if (bonuses.empty() || static_cast<int>(BonusesOnScene().size()) >= bonusesMax) return;
    auto* respawns = Service<IRespawnController>(StaticType::RespawnController);
    const float draw = Engine::Random::Range(bonusesRandom.min, bonusesRandom.max);
    // In effect the draw is rounded up: 2.5 passes for i = 0, 1 and 2, while 2.0 passes for 0 and
    // 1, and 0 or less lays nothing. An attempt that fails uses up its turn.
    for (int i = 0; draw > static_cast<float>(i); ++i) {
        const std::string& path = bonuses[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(bonuses.size())))];
        Engine::SceneObject* point = respawns ? respawns->GetPoint(-1, 2.0f) : nullptr;
        if (!point) {
            Engine::Log::Error("No free neutral spawn point: a bonus is not laid", this);
            continue;
        }
        // The template belongs to this pass of the loop and is freed at its end; the bonus made
        // from it stays in the world.
        std::unique_ptr<ObjectTemplate> made = ObjectTemplate::Load(path);
        Engine::SceneObject* bonus = made ? made->Instantiate(*Owner()->GetWorld()) : nullptr;
        if (!bonus) {
            Engine::Log::Error("Bonus template '" + path + "' was not found!", this);
            continue;
        }
        bonus->SetPosition(point->Position());
        bonusesOnScene.emplace_back(bonus);
    }
}

void GameManagerMabbex::ClearBonuses() {
    for (Engine::SceneObject* bonus : BonusesOnScene()) bonus->GetWorld()->Destroy(bonus);
    bonusesOnScene.clear();
}

std::vector<Engine::SceneObject*> GameManagerMabbex::BonusesOnScene() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& b : bonusesOnScene)
        if (Engine::SceneObject* live = b.Get()) out.push_back(live);
    return out;
}

// References to bonuses already destroyed are swept out in the same pass.
void GameManagerMabbex::RemoveBonus(Engine::SceneObject* bonus) {
    std::erase_if(bonusesOnScene, [bonus](const auto& b) { return !b.Get() || b.Get() == bonus; });
}

Engine::SceneObject* GameManagerMabbex::GetNearBonus(glm::vec3 position) {
    Engine::SceneObject* nearest = nullptr;
    float best = 0.0f;
    for (Engine::SceneObject* bonus : BonusesOnScene()) {
        const glm::vec3 d = bonus->Position() - position;
        // Squared distances give the same order without a root: an offset of (3, 0, 4) counts as
        // 25. The first of two equally near bonuses is kept, and an empty scene gives null.
        const float distance = glm::dot(d, d);
        if (!nearest || distance < best) {
            nearest = bonus;
            best = distance;
        }
    }
    return nearest;
}

// May be called several times for one round: the routines are stopped on each call, while the rest
// runs for the first one alone. Resetting current makes the next SetCurrent build a new group at a
// spawn point, even for the same skin.
void GameManagerMabbex::EndGame() {
    StopRound();
    if (!inRound) return;
    inRound = false;
    if (DataLong* bonus = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, "longs.peoples.bonus")) bonus->Set(0);
    current.Reset();
}

// Living bands come before dead ones, and larger before smaller within each part. A living band of
// 5, a dead one of 20 and a living one of 9 come out as 9, 5, 20. The stable sort leaves equal
// bands in the order they were added.
std::vector<PlayerMabbex*> GameManagerMabbex::GetPlayers() const {
    std::vector<PlayerMabbex*> bands;
    for (const auto& p : players)
        if (Engine::SceneObject* live = p.Get())
            if (auto* band = live->GetComponent<PlayerMabbex>()) bands.push_back(band);
    std::stable_sort(bands.begin(), bands.end(), [](PlayerMabbex* a, PlayerMabbex* b) {
        if (a->IsDead() != b->IsDead()) return !a->IsDead();
        return a->Count() > b->Count();
    });
    return bands;
}

// Places written to the bands count from 1, unlike the index from 0 that GetPosition returns.
std::vector<PlayerMabbex*> GameManagerMabbex::RankPlayers() {
    std::vector<PlayerMabbex*> ranked = GetPlayers();
    for (size_t i = 0; i < ranked.size(); ++i) {
        ranked[i]->SetPosition(static_cast<int>(i) + 1);
        ranked[i]->Final(true);
    }
    return ranked;
}

void GameManagerMabbex::OnStarted() {
    GameManager::OnStarted();
    BakeNavigation();
    ExtensionsBase::AddSubscriber(StaticType::ProfileCommon, this);
}

void GameManagerMabbex::BakeNavigation() {
    Engine::World* world = Owner()->GetWorld();
    // A mesh already active in this world is kept, so starting again does not bake twice.
    if (!world || Engine::NavMesh::Active(*world)) return;
    // Only a scene whose bots ask the mesh for their ways needs one; the stand-in service steers
    // straight without.
    if (!dynamic_cast<NavigationSystemNavMesh*>(Service<INavigation>(StaticType::Navigation))) return;
    if (!Engine::NavMesh::BakeWorld(*world))
        Engine::Log::Error("The scene gave no navigation mesh: the bots steer straight", this);
}

Engine::Routine GameManagerMabbex::OpenBasePage(Engine::Ref<GameManagerMabbex> self) {
    co_await Engine::NextFrame{};
    // Another page may have been requested during the wait; the base page must not replace it.
    if (!self.Get() || CurrentPage() != Page::None) co_return;
    if (IUI* ui = Service<IUI>(StaticType::UI)) ui->Reaction(Message::RequestPage, MessageParameters(Page::Base));
}

void GameManagerMabbex::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(StaticType::ProfileCommon, this);
    GameManager::OnDestroyed();
}

// Plays the effect at the leader. A permanent one is also attached to the leader and remembered,
// replacing the previous one; an effect of another group is played and not tracked.
void GameManagerMabbex::DrawEffect(DataEffectMabbex* effect) {
    const std::vector<ColliderInfo*> shown = Group();
    ReferenceEffectMabbex* reference = effect ? effect->Reference() : nullptr;
    if (shown.empty() || !reference) return;
    auto* service = Service<IEffects>(StaticType::Effects);
    Engine::SceneObject* leader = shown.front()->Owner();
    Engine::SceneObject* made = service ? service->Play(reference->EffectId(), leader->Position(), leader->Rotation()) : nullptr;
    if (!made) return;
    Engine::Log::Debug(ExtensionMethods::Format("Draw effect: {0}, Type: {1}", made->Name(), reference->ObjectGroup()), this);
    if (reference->ObjectGroup() != ObjectGroup::Permanent) return;
    // The previous effect goes back under the id it was played with, so currentEffectId is read
    // here before it is overwritten. If that effect no longer exists there is nothing to return.
    if (Engine::SceneObject* previous = currentEffect.Get())
        service->PutIntoPool(currentEffectId, previous->GetComponent<Engine::ParticleSystem>());
    currentEffect.Reset(made);
    currentEffectId = reference->EffectId();
    made->SetParent(leader);
    made->SetLocalPosition(glm::vec3(0.0f));
}

// ---- equipment ----

IUnitController* GameManagerMabbex::PrepareToBattle(Engine::SceneObject* object, const std::string& dataUnitId, bool isMe,
                                                    int team) {
    // Turns a plain unit into a fighting one. Team -1 stands for a neutral unit, which gets the
    // controller and attack sphere but no action sphere and no band.
    if (!object) return nullptr;
    auto* info = object->GetComponent<ColliderInfo>();
    if (!info) info = object->AddComponent<ColliderInfo>();
    object->AddComponent<SingleNetPlayer>()->SetTeamID(team);
    auto* controller = object->AddComponent<TopDownPController>();
    controller->SetIsMine(isMe);
    controller->SetControlled(isMe);
    // Qualified because this class has its own SetCurrent, which takes a skin and hides the base
    // one.
    if (isMe) GameManager::SetCurrent(controller);
    if (team != -1) {
        controller->SetCanStop(canStop);
        SetActionSphere(object, dataUnitId, team, actionRadius);
        if (Engine::Rigidbody* body = controller->Rigidbody()) body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
        auto* band = object->GetComponent<PlayerMabbex>();
        info->SetPlayer(band ? band : object->AddComponent<PlayerMabbex>());
    }
    // The attacker, its collider, the controller and the settings are all handed over before
    // info->Init() runs at the end. The attacker may be null if its trigger could not be made, and
    // the steps that use it test for that.
    Attacker* attacker = SetAttackSphere(object, team, AttackRadius);
    info->SetAttacker(attacker);
    info->SetCollider(attacker ? attacker->Collider() : nullptr);
    info->SetPController(controller);
    info->SetSettingsContainer(SettingsContainer::Of(object));
    PutOnLayer(object, team == -1 ? "Neutral" : "Player");
    // The attack sphere's layer names the team, so team 2 uses Player_2, while the unit itself
    // shares the Player layer with the other teams. A team whose layer is not defined is reported
    // by PutOnLayer.
    if (attacker) PutOnLayer(attacker->Owner(), team == -1 ? "Neutral" : "Player_" + std::to_string(team));
    info->Init();
    return controller;
}

void GameManagerMabbex::SetActionSphere(Engine::SceneObject* object, const std::string& dataUnitId, int team, float radius) {
    if (!object) return;
    Engine::SceneObject* sphereObject = Child(object, "ActionSphere");
    // Without the trigger no Recruiter is added, and StartBattle then reports the missing action
    // sphere and does not start the round.
    if (!Engine::SphereCollider::AddTrigger(*sphereObject, glm::vec3(0.0f), radius)) return;
    PutOnLayer(sphereObject, "ActionSphere");
    auto* recruiter = sphereObject->GetComponent<Recruiter>();
    if (!recruiter) recruiter = sphereObject->AddComponent<Recruiter>();
    recruiter->SetData(ExtensionsBase::GetData<DataUnitMabbex>(ReferenceType::Units, dataUnitId), TeamMaterial(team));
    recruiter->Init();
}

Attacker* GameManagerMabbex::SetAttackSphere(Engine::SceneObject* object, int, float radius) {
    if (!object) return nullptr;
    Engine::SceneObject* sphereObject = Child(object, "AttackSphere");
    // The centre is raised by half the radius: with a radius of 2 it sits at height 1 and the
    // sphere reaches from -1 to 3.
    if (!Engine::SphereCollider::AddTrigger(*sphereObject, glm::vec3(0.0f, radius / 2.0f, 0.0f), radius)) return nullptr;
    return sphereObject->AddComponent<Attacker>();
}

// ---- teams ----

glm::vec4 GameManagerMabbex::GetColor(int team) { return colors.empty() ? glm::vec4(1.0f) : Entry(colors, team); }

std::shared_ptr<Engine::Material> GameManagerMabbex::TeamMaterial(int team) {
    return materials.empty() ? nullptr : Entry(materials, team).Get();
}

Engine::Material* GameManagerMabbex::GetMaterial(int team) { return TeamMaterial(team).get(); }

// Team 0 is the player's, so its effect comes from the owned Recruit effect and not from the
// designer list. -1 means that there is no effect to play.
int GameManagerMabbex::GetEffect(int team) {
    if (team == 0) {
        auto* owned = ExtensionsBase::GetDatas<DataEffectsMabbex>(ReferenceType::Effects);
        DataEffectMabbex* recruit = owned ? owned->GetCurrent(ObjectGroup::Recruit) : nullptr;
        ReferenceEffectMabbex* reference = recruit ? recruit->Reference() : nullptr;
        return reference ? reference->EffectId() : -1;
    }
    return effects.empty() ? -1 : Entry(effects, team);
}

// ---- bands ----

void GameManagerMabbex::AddPlayer(Engine::SceneObject* player) {
    if (!player) return;
    for (const auto& p : players)
        if (p.Get() == player) return;
    players.emplace_back(player);
}

// Bands whose objects are already gone are dropped along with the one named.
void GameManagerMabbex::RemovePlayer(Engine::SceneObject* player) {
    std::erase_if(players, [player](const auto& p) { return !p.Get() || p.Get() == player; });
}

// The index is the present rank, 0 for the leading band, and changes as bands grow or die; -1
// means the player has no listed band.
int GameManagerMabbex::GetPosition(IPlayer* player) {
    const std::vector<PlayerMabbex*> bands = GetPlayers();
    for (size_t i = 0; i < bands.size(); ++i)
        if (static_cast<IPlayer*>(bands[i]) == player) return static_cast<int>(i);
    return -1;
}

} // namespace Qorv::MABBEX
