#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/SubscriberSender.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

class ArenaPlayerInput;
class OfflineConnector;
class UnitsLoader;

/// The Arena's team deathmatch. The lobby's to-battle request (Message::ToBattle through the UI
/// service) builds the battle over two frames: the battle level (`level`, added to the scene), the
/// match services (the offline room, its rules, spawn points, frag ladder, statistics, unit and
/// weapon loaders, the cursor and input services) and the battle page; then, once they started,
/// the baked navigation mesh, the player's soldier at a point of team 0 with the eye camera, a
/// rifle (`rifleCage` cartridges a magazine, `rifleAmmunition` in reserve) and the player's
/// input, and `bots` bots of the room with their brains. In the battle the pointer is locked and
/// hidden, and freed while the result table or the pause menu asks for it (LockCursor [false]),
/// the player's input held meanwhile. Disconnect (the pause menu's confirmed way to the base or
/// out of the game, through the game state service) leaves the battle. Leave (the result
/// table's way out) closes the table, gives the pointer back, destroys everything the battle made
/// (every world root that came after the request) and, a frame later, asks for the base page. Respawn (the death table's button) brings the dead player back at once
/// at a point of its team. A level that cannot be loaded or services that did not start end the
/// battle at once with an error line, as Leave does.
///
/// The bots' hit points take the hits of the other team only and tell each one (the bar and the
/// damage number over the bot); the player's soldier wears no label of its own. The team service
/// colours the teams by `teamColors` (the service's own colours when empty).
///
/// Designer fields: "level", "bots", "waitTime", "gameTime", "rifleDamage", "rifleRpm",
/// "rifleCage", "rifleAmmunition", "botDamage", "botRpm", "teamColors".
class ArenaMatch : public SceneBehaviourBase, public SubscriberSender, public ISubscriber {
public:
    std::string level;
    int bots = 3;
    int waitTime = 3;
    int gameTime = 120;
    float rifleDamage = 34.0f;
    float rifleRpm = 300.0f;
    /// The player's magazine and reserve (the R key reloads).
    int rifleCage = 30;
    int rifleAmmunition = 240;
    float botDamage = 10.0f;
    float botRpm = 120.0f;
    std::vector<Engine::UI::Color> teamColors;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, level);
        QORV_FIELD(v, bots);
        QORV_FIELD(v, waitTime);
        QORV_FIELD(v, gameTime);
        QORV_FIELD(v, rifleDamage);
        QORV_FIELD(v, rifleRpm);
        QORV_FIELD(v, rifleCage);
        QORV_FIELD(v, rifleAmmunition);
        QORV_FIELD(v, botDamage);
        QORV_FIELD(v, botRpm);
        QORV_FIELD(v, teamColors);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Brings the dead player back at once at a point of its team; nothing while it lives.
    void Respawn();
    /// Ends the battle: everything it made goes, and the router shows the base page.
    void Leave();

    bool InBattle() const { return stage != Stage::None && stage != Stage::Leaving; }
    /// The player's soldier, or nullptr outside a battle.
    Engine::SceneObject* Player() const { return player.Get(); }
    /// The bots of the battle, in the order they came.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Bots() const { return botUnits; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class Stage { None, Requested, Loaded, Playing, Leaving };

    bool LoadLevel();
    bool Populate();
    Engine::SceneObject* MakePlayer(OfflineConnector& connector, UnitsLoader& loader);
    void Arm(Engine::SceneObject* unit, float damage, float rpm, float cage, float reserve) const;
    static void EnableCursor(bool enable);
    /// The input on the player's eye, or nullptr.
    ArenaPlayerInput* PlayerInput() const;
    static void SideWith(Engine::SceneObject* bot, bool playersTeam);
    static void SetMask(Engine::SceneObject* unit, Engine::LayerMask mask);
    void Clear();

    Stage stage = Stage::None;
    int64_t leftAt = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> before;
    Engine::Ref<Engine::SceneObject> player;
    std::vector<Engine::Ref<Engine::SceneObject>> botUnits;
};

} // namespace Qorv
