#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/pages/Window.h"

#include <string>
#include <vector>

class AlphaGroup;

namespace Qorv::ZIVIDA {

class DataLocation;

/// The level-select screen of a location (Page::GameMode): asks the game manager for its level
/// icons, hosts the running level panels in its games root, and while no level runs shows a hint
/// hand that taps, now and then, on a level not yet won: the first time initialWaitTime after the
/// screen shows or a level is left, then defaultWaitTime after the end of each cycle of hand moves
/// (3.5 s with the defaults).
///
/// Designer fields after Window's: "baseColumnCount" (4), "columnTemplate", "bg", "root",
/// "bonusRoot", "content", "miniGamesRoot", "locationToggleGroup", "blurImage", "hand", "sprites"
/// (picture paths of the hand), "defaultWaitTime" (7), "initialWaitTime" (5), "alphaShiftTime" (0.25),
/// "idleTime" (0.5), "pressTime" (0.5), "holdTime" (0.25), "dragTime" (2).
class WindowLevelSelect : public UI::Window {
public:
    int baseColumnCount = 4;
    std::string columnTemplate;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::RectTransform> root;
    Engine::Ref<Engine::UI::RectTransform> bonusRoot;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::UI::RectTransform> miniGamesRoot;
    Engine::Ref<Engine::UI::ToggleGroup> locationToggleGroup;
    Engine::Ref<Engine::UI::Image> blurImage;
    Engine::Ref<Engine::SceneObject> hand;
    std::vector<std::string> sprites;
    float defaultWaitTime = 7.0f;
    float initialWaitTime = 5.0f;
    float alphaShiftTime = 0.25f;
    float idleTime = 0.5f;
    float pressTime = 0.5f;
    float holdTime = 0.25f;
    float dragTime = 2.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, baseColumnCount);
        QORV_FIELD(v, columnTemplate);
        QORV_FIELD(v, bg);
        QORV_FIELD(v, root);
        QORV_FIELD(v, bonusRoot);
        QORV_FIELD(v, content);
        QORV_FIELD(v, miniGamesRoot);
        QORV_FIELD(v, locationToggleGroup);
        QORV_FIELD(v, blurImage);
        QORV_FIELD(v, hand);
        QORV_FIELD(v, sprites);
        QORV_FIELD(v, defaultWaitTime);
        QORV_FIELD(v, initialWaitTime);
        QORV_FIELD(v, alphaShiftTime);
        QORV_FIELD(v, idleTime);
        QORV_FIELD(v, pressTime);
        QORV_FIELD(v, holdTime);
        QORV_FIELD(v, dragTime);
    }

    void AfterShow(const MessageParameters& parameters) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void ActivateHint();
    void DeactivateHint();
    /// The icon of a level the location has not won (scanned from the last icon back), or nullptr.
    Engine::SceneObject* GetIcon();

    /// Hint cycles begun since the window was made (a hand move cycle pointing at an icon).
    int HintCycles() const { return hintCycles; }
    Engine::SceneObject* CurrentIcon() const { return currentIcon.Get(); }
    bool HintRunning() const { return hintRoutine.IsRunning(); }
    float WaitTime() const { return waitTime; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine Hint(Engine::Ref<WindowLevelSelect> self);
    void ShowContent(bool show);
    Engine::Ref<DataLocation> location;
    Engine::Ref<Engine::UI::Image> handImage;
    Engine::Ref<AlphaGroup> alphaGroup;
    Engine::Ref<DataLocation> currentLocation;
    Engine::Ref<Engine::SceneObject> currentIcon;
    float waitTime = 5.0f;
    int hintCycles = 0;
    Engine::RoutineHandle hintRoutine;
};

} // namespace Qorv::ZIVIDA
