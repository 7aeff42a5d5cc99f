#pragma once

#include "editions/kids/AlphaGroup.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "core/bus/ISubscriber.h"
#include "editions/kids/ListRandomizer.h"
#include "editions/kids/LevelType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {
class ItemBalloon;
}

namespace Qorv::ZIVIDA {

/// The celebration over a won mini-level, on the UI bus. On Message::Victory [type] it waits 1 s
/// (not after a memory or shape sorting level), then plays soundOnVictory, shows forEnable, lets
/// one balloon rise from each of poss (made once under createPos from templatePath, their pictures
/// dealt from sprites without repetition, reused later) and dims the screen: the overlay (the
/// first AlphaGroup under the panel) goes from 0 to 0.4 over 1.5 s. Message::CancelPage or
/// Message::NextItem stops a victory still waiting and resets: balloons deactivated, root and
/// forEnable hidden, overlay clear. Without root every victory leaves the level
/// (Message::CancelPage to the UI service) after the pause instead.
///
/// Designer fields after UIBase's: "soundOnVictory" (2), "waitOnVictory" (2, not read), "root",
/// "forEnable", "createPos", "templatePath", "sprites" (picture paths), "poss".
class PanelVictory : public UI::UIBase, public ISubscriber {
public:
    int soundOnVictory = 2;
    float waitOnVictory = 2.0f;
    Engine::Ref<Engine::SceneObject> root;
    std::vector<Engine::Ref<Engine::SceneObject>> forEnable;
    Engine::Ref<Engine::SceneObject> createPos;
    std::string templatePath;
    std::vector<std::string> sprites;
    std::vector<Engine::Ref<Engine::SceneObject>> poss;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, soundOnVictory);
        QORV_FIELD(v, waitOnVictory);
        QORV_FIELD(v, root);
        QORV_FIELD(v, forEnable);
        QORV_FIELD(v, createPos);
        QORV_FIELD(v, templatePath);
        QORV_FIELD(v, sprites);
        QORV_FIELD(v, poss);
    }

    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void ActivateBalloons();
    /// The reset: balloons deactivated, root and forEnable hidden, overlay clear.
    void DestroyItems();

    const std::vector<Engine::Ref<UI::ItemBalloon>>& Items() const { return items; }
    AlphaGroup* Overlay() const { return alphaGroup.Get(); }
    bool NeedClose() const { return needClose; }
    bool Waiting() const { return routine.IsRunning(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Engine::Routine VictoryRoutine(Engine::Ref<PanelVictory> self, LevelType type);
    void Celebrate();

    Engine::Ref<AlphaGroup> alphaGroup;
    ListRandomizer itemRandomiser;
    std::vector<Engine::Ref<UI::ItemBalloon>> items;
    bool itemsMade = false;
    Engine::RoutineHandle routine;
    bool needClose = false;
};

} // namespace Qorv::ZIVIDA
