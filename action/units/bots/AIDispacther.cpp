/*
 * Makes a room look fuller by announcing bots and later spawning them. Joining a room starts a
 * repeating timer, a battle countdown message may announce a burst and stops that timer, and the
 * first level load starts the spawning routine. Both announcing paths go through Announce, which
 * enforces maxBots. They share two counters with the spawner: announced only grows and numbers the
 * bots, while currentBots is the backlog that spawning drains.
 */
#include "action/units/bots/AIDispacther.h"

#include "action/units/contracts/IConnector.h"
#include "action/units/contracts/NetEvent.h"
#include "action/weapons/NetChecks.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv::BOTS {

namespace {

// Join passes announce one bot for every this many free places (when at least this many).
constexpr int PlacesPerBot = 5;
// The burst before the battle splits the free places by this while more than 1 s is left.
constexpr int BurstDivisor = 3;
// The burst comes this many seconds (or fewer) before the battle.
constexpr int BurstSeconds = 10;
// The weapon a spawned bot asks for: none.
constexpr int NoWeapon = 0;

} // namespace

void AIDispacther::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, timeToInstantiation);
    QORV_FIELD(v, maxBots);
    QORV_FIELD(v, instantiationDelay);
}

std::string AIDispacther::Description() const {
    return "[AIDispacther] " + (Owner() ? Owner()->Name() : std::string());
}

void AIDispacther::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void AIDispacther::OnStarted() {
    ExtensionsBase::AddSubscriber(StaticType::Connector, this);
    ExtensionsBase::AddSubscriber(StaticType::NetEventsDispatcher, this);
    ExtensionsBase::AddSubscriber(StaticType::UI, this);
    ExtensionsBase::AddSubscriber(StaticType::SceneManager, this);
}

// Mirrors the four subscriptions of OnStarted, so a key added there must be removed here too.
void AIDispacther::OnDestroyed() {
    UnregisterInstance();
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(StaticType::Connector, this);
    ExtensionsBase::RemoveSubscriber(StaticType::NetEventsDispatcher, this);
    ExtensionsBase::RemoveSubscriber(StaticType::SceneManager, this);
}

// Looked up at each use, as the connector may be absent; callers handle nullptr.
IConnector* AIDispacther::Connector() const {
    return ExtensionsBase::Exists(StaticType::Connector) ? ExtensionsBase::Instance<IConnector>(StaticType::Connector)
                                                         : nullptr;
}

void AIDispacther::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Message::JoinRoom:
        // A room joined again starts the count again: one timer at a time.
        StopRoutine(timerRoutine);
        // The restart leaves announced as it is, so earlier bots still count against maxBots.
        if (IsActiveAndEnabled()) timerRoutine = StartRoutine(JoinTimer(this));
        break;
    case Message::NetMessageReceive:
        if (ExtensionMethods::Get<NetEvent>(parameters, 0) == NetEvent::PrepareToStartBattle)
            PrepareToStartBattle(parameters);
        break;
    case Message::LevelLoaded:
        // Only the first level load spawns.
        if (spawnStarted || !IsActiveAndEnabled()) break;
        // An inactive dispatcher breaks out before this, so a later level load can still start the
        // spawning.
        spawnStarted = true;
        spawnRoutine = StartRoutine(Spawn(this));
        break;
    default:
        break;
    }
}

void AIDispacther::PrepareToStartBattle(const MessageParameters& parameters) {
    if (!NetChecks::FromMaster(parameters, Description() + " PrepareToStartBattle")) return;
    const int secondsLeft = ExtensionMethods::Get<int>(parameters, 0);
    if (secondsLeft <= BurstSeconds) {
        if (IConnector* connector = Connector()) {
            int free = connector->MaxPlayersCount() - connector->PlayersCount();
            // With 9 places free, 8 seconds left gives 3 bots and 1 second left gives 9. With 3 or
            // fewer free, the number is not divided.
            if (secondsLeft > 1 && free > BurstDivisor) free /= BurstDivisor;
            Announce(free);
        }
    }
    // Reached even when more than 10 seconds are left, so any message that passes the master check
    // ends the join passes.
    StopRoutine(timerRoutine);
}

void AIDispacther::Announce(int count) {
    // With maxBots 9 and 7 announced, a count of 4 gives 2. A zero or negative result announces
    // none.
    const int allowed = std::min(count, maxBots - announced);
    for (int i = 0; i < allowed; ++i) AddBot();
}

void AIDispacther::AddBot() {
    // The name uses the count before the increment and the id the count after it: the first bot is
    // bot_0 with id 8001.
    const std::string nick = "bot_" + std::to_string(announced);
    Engine::Log::Warning("Bot Connected: " + nick, this);
    ++announced;
    if (!spawningOver) ++currentBots;
    ExtensionsBase::Reaction(StaticType::UI, Message::Connected, {nick, BotIdBase + announced});
    if (IConnector* connector = Connector()) connector->CheckOnStart();
}

// Shortens the backlog that Spawn works through. The announced count stays, so no new bot is
// allowed in its place.
void AIDispacther::RemoveBot() { currentBots = std::max(0, currentBots - 1); }

Engine::Routine AIDispacther::JoinTimer(AIDispacther* self) {
    co_await Engine::WaitSeconds(self->timeToInstantiation);
    while (true) {
        IConnector* connector = self->Connector();
        if (!connector) co_return;
        // The fields and the room size are read again on each pass; reaching the smaller limit
        // ends the timer for good.
        if (self->announced >= std::min(self->maxBots, connector->MaxPlayersCount())) co_return;
        const int free = connector->MaxPlayersCount() - connector->PlayersCount();
        // 12 free places give 2 bots; 4 give none, but the timer keeps running.
        if (free >= PlacesPerBot) self->Announce(free / PlacesPerBot);
        co_await Engine::WaitSeconds(self->instantiationDelay);
    }
}

Engine::Routine AIDispacther::Spawn(AIDispacther* self) {
    // Tested again after each wait, so bots announced during the 3 seconds following a spawn are
    // still spawned.
    while (self->currentBots > 0) {
        IConnector* connector = self->Connector();
        if (!connector) break;
        connector->SpawnWithTeam(true, NoWeapon);
        --self->currentBots;
        // Logs the remaining backlog, so the numbers run down: with 3 waiting, bot_2, bot_1,
        // bot_0.
        Engine::Log::Warning("Bot Instantiated: bot_" + std::to_string(self->currentBots), self);
        co_await Engine::WaitSeconds(SpawnDelay);
    }
    // Set even if no bot was waiting or the connector was missing; from here AddBot no longer
    // raises currentBots.
    self->spawningOver = true;
    // Bots announced from now on are never spawned: they are not the dispatcher's.
    self->currentBots = 0;
}

} // namespace Qorv::BOTS
