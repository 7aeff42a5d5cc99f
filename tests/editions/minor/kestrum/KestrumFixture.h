#pragma once

// The rifle-duel edition's data in a world of its own: its designer container with three rifles
// (the second one in use for a new player) and its profile, over a temporary data folder.

#include "tests/core/CoreFixture.h"

#include "editions/minor/kestrum/ProfileKestrum.h"
#include "editions/minor/kestrum/ReferencesContainerKestrum.h"
#include "engine/Files.h"

#include <filesystem>
#include <string>

namespace QorvKestrumTest {

class KestrumFixture : public QorvTest::CoreFixture {
protected:
    KestrumFixture();
    ~KestrumFixture() override;

    /// The player's rifles, made for the designer rifles.
    Qorv::KESTRUM::DataWeapons& Weapons();
    /// The player's record of a designer rifle.
    Qorv::KESTRUM::DataWeapon* Record(const std::string& referenceId);
    /// Reads the designer rifles from JSON text ({"items": [...]}).
    void SetRifles(const std::string& json);

    Engine::TempDataFolder folder;
    std::filesystem::path previousRoot;
    Qorv::KESTRUM::ReferencesContainerKestrum* container = nullptr;
    Qorv::KESTRUM::ProfileKestrum* profile = nullptr;
};

} // namespace QorvKestrumTest
