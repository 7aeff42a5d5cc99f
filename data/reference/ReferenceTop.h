#pragma once

#include "core/files/ReferenceType.h"
#include "data/reference/ReferenceBase.h"

#include <string>

namespace Qorv {

class Data;

/// A leaderboard: the player record whose score it ranks, and flags read by the leaderboard logic
/// (ReferenceType::Tops). Designer fields after the base's: "scoreReferenceType",
/// "scoreReferenceId", "splitByPow", "entered", "updateOnChange". JSON keys after the base's:
/// "scoreReferenceType", "scoreReferenceId".
class ReferenceTop : public ReferenceBase {
public:
    Qorv::ReferenceType ScoreReferenceType() const { return scoreReferenceType; }
    const std::string& ScoreReferenceId() const { return scoreReferenceId; }
    bool SplitByPow() const { return splitByPow; }
    /// Whether a new player starts as entered.
    bool Entered() const { return entered; }
    bool UpdateOnChange() const { return updateOnChange; }
    /// The player record whose score is ranked, looked up at every call; nullptr when missing.
    Qorv::Data* DataScore() const;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;
    void DeclareFields(Engine::FieldVisitor& v);

protected:
    Qorv::ReferenceType scoreReferenceType = ReferenceType::Resources;
    std::string scoreReferenceId = "resources.gold";
    bool splitByPow = true;
    bool entered = false;
    bool updateOnChange = false;
};

} // namespace Qorv
