#pragma once

#include "engine/SceneObject.h"
#include "core/bus/ISubscriber.h"
#include "editions/kids/LevelType.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace Qorv::ZIVIDA {

class GameManagerWumpe;

/// The navigation buttons a location lays over its level-select screen, made anew each time the
/// screen is built. The location view (back to the map, next and previous location) shows while
/// the level icons show; the level view (back to the location, and after a win: replay, the next
/// level or the next location) while a level runs. After a victory it brings in, 1 s later (at
/// once after Memorize and ShapeSorting), the buttons that fit: the next level, or the way back to
/// the location when this win has just made the bonus available, or the next location after the
/// bonus.
///
/// Designer fields: "locationWindow", "levelWindow", "buttonNextLocation", "buttonPreviousLocation",
/// "buttonToLocation", "buttonReplay", "buttonNextLevel", "buttonNextLocationFirstLevel".
class NavigationMenu : public Engine::Behaviour, public ISubscriber {
public:
    Engine::Ref<Engine::SceneObject> locationWindow;
    Engine::Ref<Engine::SceneObject> levelWindow;
    Engine::Ref<Engine::SceneObject> buttonNextLocation;
    Engine::Ref<Engine::SceneObject> buttonPreviousLocation;
    Engine::Ref<Engine::SceneObject> buttonToLocation;
    Engine::Ref<Engine::SceneObject> buttonReplay;
    Engine::Ref<Engine::SceneObject> buttonNextLevel;
    Engine::Ref<Engine::SceneObject> buttonNextLocationFirstLevel;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, locationWindow);
        QORV_FIELD(v, levelWindow);
        QORV_FIELD(v, buttonNextLocation);
        QORV_FIELD(v, buttonPreviousLocation);
        QORV_FIELD(v, buttonToLocation);
        QORV_FIELD(v, buttonReplay);
        QORV_FIELD(v, buttonNextLevel);
        QORV_FIELD(v, buttonNextLocationFirstLevel);
    }

    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void ToLocation();
    void ToLevel();
    /// Slides a button in (direction 1) from 250 units off along the signs of x and y, or out
    /// (direction -1), over 0.25 s; any other direction does nothing.
    static void TweenButton(Engine::SceneObject* object, float x, float y, int direction);
    /// The pulse of the object's children: scale factor 0.1, 0.25 s, 999 cycles (long) or 1 (once).
    static void InitPopLong(Engine::SceneObject* object);
    static void InitPopOnce(Engine::SceneObject* object);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine VictoryDelay(Engine::Ref<NavigationMenu> self, LevelType levelType);
    GameManagerWumpe* Manager();
    Engine::Ref<GameManagerWumpe> gameManagerWumpe;
    Engine::RoutineHandle victory;
};

} // namespace Qorv::ZIVIDA
