#pragma once

// The shipped start scene with a player past the consent and the tutorial, on the board screen, in
// a data folder of its own: the set-up of the frame benchmark and of the frame checks. The board
// can be filled to its designer limit and every lane given a ship.

#include "tests/editions/idle_merge/ShippedSceneStart.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/player/DataTutorial.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "action/units/Way.h"
#include "editions/idle_merge/hud/PanelRandomBonus.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"

#include <memory>
#include <string>

namespace QorvEditionTest {

/// The board screen of the shipped scene; nullptr profile (and Ready() false) when it did not load.
class ShippedScreen {
public:
    static constexpr double FrameTime = QorvShippedTest::Frame;
    static constexpr uint64_t RandomSeed = 20261228;

    ShippedScreen() {
        // One draw sequence on every run: the falling boxes, the ship levels and the bonuses.
        Engine::Random::Seed(RandomSeed);
        world = std::make_unique<Engine::World>();
        profile = QorvShippedTest::LoadShippedScene(*world, [this] { Frames(1); });
        if (!profile || !profile->IsLoaded()) {
            profile = nullptr;
            return;
        }
        if (auto* consent = Qorv::ExtensionsBase::GetData<Qorv::DataString>(Qorv::ReferenceType::Strings,
                                                                              "strings.privatePolicy"))
            consent->Set("yes");
        if (auto* tutorial = Qorv::ExtensionsBase::GetData<Qorv::DataTutorial>(Qorv::ReferenceType::Tutorials,
                                                                                "tutorials.main"))
            tutorial->SetIsCompleted(true);
        Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                       Qorv::MessageParameters(Qorv::Page::Base));
        Frames(3);
        // No floating bonus comes: its timer draws 0 to 120 s, so on some runs it would fly across
        // a screen that is meant to stand still.
        for (Engine::SceneObject* root : world->Roots())
            if (auto* panel = root->GetComponentInChildren<Qorv::PanelRandomBonus>(true)) panel->StopAllRoutines();
    }
    ~ShippedScreen() { world.reset(); }
    ShippedScreen(const ShippedScreen&) = delete;
    ShippedScreen& operator=(const ShippedScreen&) = delete;

    bool Ready() const { return profile != nullptr; }
    Qorv::DataSlots& Board() { return profile->Slots(); }
    Qorv::DataResource& Gold() {
        return *Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.gold");
    }
    Engine::UI::CanvasSystem& Canvas() { return Engine::UI::CanvasSystem::Of(*world); }

    /// Steps frames; the wall clock moves with them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(FrameTime);
            world->Step(FrameTime);
        }
    }

    /// Every slot the designers allow, each holding an open ship: levels 1, 2, ... in turn, so
    /// that no two neighbours could merge by chance; the boxes' falls and the redraws are over.
    void FillBoard() {
        Qorv::DataSlots& board = Board();
        board.IncrementSlots(1000);
        for (size_t i = 0; i < board.Items().size(); ++i)
            board.Slot(i)->SetUnit(ShipOfLevel(static_cast<int>(i % 9) + 1), Qorv::UnitAction::BoughtFast);
        Frames(3 * 60);
    }
    /// Every lane the designers allow, each with a ship of the board.
    void SailEveryLane() {
        Qorv::DataSlots& board = Board();
        board.IncrementSpawns(1000);
        for (size_t i = 0; i < board.Items().size() && static_cast<int64_t>(i) < board.Spawns(); ++i)
            board.Slot(i)->SetState(Qorv::UnitState::Busy);
        Frames(60);
    }
    /// The ship kind of a level ("units.ship001", ...).
    static std::string ShipOfLevel(int level) {
        return std::string("units.ship0") + (level < 10 ? "0" : "") + std::to_string(level);
    }

    QorvShippedTest::HeadlessStage stage;
    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    Qorv::ProfileTessarks* profile = nullptr;
};

} // namespace QorvEditionTest
