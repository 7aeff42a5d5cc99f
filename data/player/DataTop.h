#pragma once

#include "data/player/Data.h"
#include "data/player/DataMembers.h"
#include "data/reference/ReferenceTop.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The player's place in one leaderboard. The score mirrors the player record its designer
/// record names (for a resource, all it ever earned), and a change of that record or of the
/// members counts as a change of the top. The members are filled by the leaderboard logic and
/// live in memory only. JSON keys after the base's: "entered", "lastPlace" (integer).
class DataTop : public Data {
public:
    DataTop() = default;
    /// Starts entered as the designer record says.
    DataTop(std::string id, const IReference& reference);
    /// Reads the base keys, "entered" and "lastPlace". (Re-reading a record in place reads only
    /// the base keys: the top's own keys are read when it is made.)
    explicit DataTop(const Engine::ValueDict& dictionary);

    bool Entered() const { return entered; }
    int64_t LastPlace() const { return lastPlace; }
    DataMembers& Members() { return members; }
    const DataMembers& Members() const { return members; }
    /// The player's place among the members; -1 when there are none or none is the player.
    int64_t Place() const;
    /// 0 while no place was saved, else Place - LastPlace.
    int64_t Delta() const;
    /// LastPlace = Place, announced.
    void SaveLastPlace();
    /// Entered, announced.
    void Enter();

    double Score() const override { return topScore; }
    void SetScore(double value) override { topScore = value; }
    ReferenceTop* Reference() override;
    Engine::ValueDict Serialize() const override;

private:
    /// Follows the score record and the members.
    void Bind(const ReferenceTop* designer);
    /// The score record changed: take its score and announce.
    void OnChange();

    bool entered = false;
    int64_t lastPlace = 0;
    double topScore = 0.0;
    DataMembers members;
    Engine::Ref<Qorv::Data> scoreRecord;
    // Left when the top goes: the score record may outlive it.
    Engine::Connection scoreChanges;
};

} // namespace Qorv
