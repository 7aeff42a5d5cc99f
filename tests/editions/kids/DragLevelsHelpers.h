#pragma once

// The kids' drag and colouring levels played in the kids' scene with the headless pointer: a
// level started as its icon starts it, its items found through its container, dragged onto the
// drop spaces; a recorder stands in for the sound service and a watcher hears the UI bus.

#include "core/contracts/ISounds.h"
#include "core/bus/ISubscriber.h"
#include "editions/kids/colour/ItemSelectable.h"
#include "editions/kids/colour/SelectedItemControllerZivida.h"
#include "editions/kids/containers/LevelItemContainer.h"
#include "editions/kids/drag/DragAndDropControllerZivida.h"
#include "editions/kids/drag/ItemDraggable.h"
#include "editions/kids/drag/ItemDroppableSpace.h"
#include "editions/kids/drag/PanelDragZivida.h"
#include "editions/kids/levels/SortingLevelBase.h"
#include "engine/ui/Canvas.h"
#include "tests/editions/kids/WumpeScene.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <map>

namespace QorvKidsTest {

/// Records the sound ids played (registered as the sound service).
class SoundRecorder : public Qorv::StaticBehaviour, public Qorv::ISounds {
public:
    std::vector<int> played;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Sounds; }
    Engine::SceneObject* SceneObject() const override { return Owner(); }
    Engine::Audio::AudioSource* Play(int id, const Qorv::MessageParameters&) override {
        played.push_back(id);
        return nullptr;
    }
    Engine::Audio::AudioClip* GetClip(int) override { return nullptr; }
    int Count(int id) const { return static_cast<int>(std::count(played.begin(), played.end(), id)); }
};

/// Counts the messages the UI service passes on, and keeps the dragged item of each DragEvent.
class BusWatcher : public Engine::Behaviour, public Qorv::ISubscriber {
public:
    std::map<Qorv::Message, int> heard;
    std::vector<Qorv::ZIVIDA::IDraggableObject*> dragEvents;
    std::string Description() const override { return "[BusWatcher]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        ++heard[message];
        if (message == Qorv::Message::DragEvent)
            dragEvents.push_back(Qorv::ExtensionMethods::Get<Qorv::ZIVIDA::IDraggableObject*>(parameters, 0));
    }
    int Heard(Qorv::Message message) const {
        auto it = heard.find(message);
        return it == heard.end() ? 0 : it->second;
    }
};

class DragLevelsScene : public WumpeScene {
protected:
    using ItemDraggable = Qorv::UI::ItemDraggable;
    using Space = Qorv::UI::ItemDroppableSpace;

    void SetUp() override {
        Start();
        Enter(0);
        sounds = world->CreateObject("Sounds")->AddComponent<SoundRecorder>();
        watcher = world->CreateObject("Watcher")->AddComponent<BusWatcher>();
        Qorv::ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, watcher);
    }

    /// Starts a level as its icon does once the curtain has closed, and lets its items settle.
    Qorv::ZIVIDA::ItemLevelBase* Play(Qorv::ZIVIDA::LevelType type) {
        Qorv::ExtensionsBase::Event(Qorv::StaticType::UI, Qorv::Message::GamePhase, Qorv::MessageParameters(type));
        Step();
        Seconds(0.5);
        return Manager()->CurrentLevel();
    }
    Engine::SceneObject* PanelObject() const {
        auto* component = dynamic_cast<Engine::Component*>(Manager()->CurrentLevel());
        return component ? component->Owner() : nullptr;
    }
    Qorv::ZIVIDA::LevelItemContainer* Container() const {
        Engine::SceneObject* panel = PanelObject();
        return panel ? panel->GetComponentInChildren<Qorv::ZIVIDA::LevelItemContainer>() : nullptr;
    }
    std::vector<ItemDraggable*> Shown() const {
        std::vector<ItemDraggable*> out;
        if (auto* container = Container())
            for (auto* elem : container->Items())
                if (auto* item = dynamic_cast<ItemDraggable*>(elem)) out.push_back(item);
        return out;
    }
    std::vector<Space*> Spaces() const {
        Engine::SceneObject* panel = PanelObject();
        return panel ? panel->GetComponentsInChildren<Space>() : std::vector<Space*>{};
    }
    Space* SpaceFor(const ItemDraggable* item, bool right) const {
        for (Space* space : Spaces())
            if ((space->ObjectType() == item->ObjectType()) == right) return space;
        return nullptr;
    }

    auto& Pointer() { return Engine::UI::Input::Headless(); }
    void Press(Engine::SceneObject* object) {
        Pointer().Down(Centre(object));
        Step();
    }
    void MoveTo(glm::vec2 at) {
        Pointer().Move(at);
        Step();
    }
    void Release(glm::vec2 at) {
        Pointer().Up(at);
        Step();
    }
    /// Down on the item, past the drag threshold, over the target and up there.
    void DragOnto(Engine::SceneObject* from, glm::vec2 to) {
        const glm::vec2 start = Centre(from);
        Pointer().Down(start);
        Step();
        MoveTo(start + glm::vec2(30.0f, 30.0f));
        MoveTo(to);
        Release(to);
    }
    /// Where a child takes the item: a composite item by one of its parts (its own picture is off).
    static Engine::SceneObject* Handle(ItemDraggable* item) {
        for (auto& part : item->parts)
            if (part.Transform() && part.Transform()->ActiveSelf()) return part.Transform();
        return item->Owner();
    }
    void DragOnto(ItemDraggable* item, Space* space) { DragOnto(Handle(item), Centre(space->Owner())); }
    /// A point of the screen over nothing but the panel's background.
    glm::vec2 Empty() const { return {540.0f, 1800.0f}; }

    /// Plays every item of the running level onto a space of its kind; the seconds it took.
    double PlayToTheEnd(Qorv::ZIVIDA::LevelType type, int maxDrops = 40) {
        double seconds = 0.0;
        for (int i = 0; i < maxDrops && !Location(0)->IsComplete(type); ++i) {
            std::vector<ItemDraggable*> shown = Shown();
            auto ready = std::find_if(shown.begin(), shown.end(), [](ItemDraggable* item) { return item->Active(); });
            if (ready != shown.end()) DragOnto(*ready, SpaceFor(*ready, true));
            Seconds(0.5);
            seconds += 0.5;
        }
        return seconds;
    }

    SoundRecorder* sounds = nullptr;
    BusWatcher* watcher = nullptr;
};

} // namespace QorvKidsTest
