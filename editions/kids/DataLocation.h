#pragma once

#include "data/player/Data.h"
#include "data/player/DataCollection.h"
#include "editions/kids/LevelType.h"
#include "editions/kids/ReferenceLocation.h"

#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

/// The player's record of a location (ReferenceType::Locations): the level types won there, each
/// once, in the order won. JSON keys after Data's: "levels" (array of ints), "isCurrent".
///
/// While the game manager's eraseData is in force (development builds only) the record loads and
/// saves without progress.
class DataLocation : public Data {
public:
    DataLocation() = default;
    DataLocation(std::string id, const IReference& reference);

    /// The won level types (LevelType values).
    const std::vector<int>& Levels() const { return levels; }
    bool Show() const { return show; }
    void SetShow(bool value);
    bool IsCurrent() const { return isCurrent; }
    /// Changes IsCurrent; the change notice goes out only when the value changes.
    void SetCurrent(bool value);

    ReferenceLocation* Reference() override;
    /// The designer levels of the location (none without a designer record).
    std::vector<std::shared_ptr<ReferenceLevel>> LevelsReference();

    /// Adds the type to the won levels when it is not there yet; the change notice goes out in
    /// every case.
    void OnLevelVictory(LevelType type);
    bool IsComplete(LevelType type) const;
    /// Every level of the location that is not the bonus is won (also when there is none).
    bool IsBonusAvailable();

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    std::vector<int> levels;
    bool show = false;
    bool isCurrent = false;
    Engine::Ref<ReferenceLocation> referenceLocation;
};

/// Whether location records load and save without progress now: the game manager's eraseData in a
/// development build, and not while ClearSavedData holds it back.
bool EraseDataInForce();

} // namespace Qorv::ZIVIDA
