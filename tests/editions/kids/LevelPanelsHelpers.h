#pragma once

// The puzzle, memory and bonus panels started in the kids' scene as a level icon starts them, and
// the check of an asset refused at load.

#include "editions/kids/WindowLevelSelect.h"
#include "tests/editions/kids/DragLevelsHelpers.h"

namespace QorvKidsTest {

class LevelPanelsScene : public DragLevelsScene {
protected:
    /// Starts a level of the type and steps until its panel of kind T stands (a level already
    /// running is replaced first); nullptr when none comes within two seconds.
    template <class T>
    T* StartPanel(Qorv::ZIVIDA::LevelType type) {
        Engine::Ref<Engine::Component> old(dynamic_cast<Engine::Component*>(Manager()->CurrentLevel()));
        Qorv::ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::GamePhase, Qorv::MessageParameters(type));
        for (int i = 0; i < 120; ++i) {
            auto* panel = dynamic_cast<T*>(Manager()->CurrentLevel());
            if (panel && (!old || old.Get() != panel)) return panel;
            Step();
        }
        return nullptr;
    }
    /// Whether an error line names the asset's file and holds the text.
    bool Reported(const std::string& file, const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.level == Engine::LogLevel::Error && entry.text.find(file) != std::string::npos &&
                entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    /// The level select's games root, where a panel made by a test lives.
    Engine::SceneObject* Games() { return Find<Qorv::ZIVIDA::WindowLevelSelect>(true)->Owner()->Find("Games"); }
};

} // namespace QorvKidsTest
