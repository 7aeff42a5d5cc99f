#pragma once

#include "data/player/Data.h"
#include "data/player/DataCollection.h"

#include <string>

namespace Qorv::ZIVIDA {

/// A player record of one level (ReferenceType::Levels): whether it is won and whether it is the
/// current one. No profile of the edition holds these; progress lives in the location records.
/// JSON keys after Data's: "isCurrent", "isComplete".
class DataLevel : public Data {
public:
    DataLevel() = default;
    /// Starts not won, current as the designer record's isDefault.
    DataLevel(std::string id, const IReference& reference);

    bool IsCurrent() const { return isCurrent; }
    bool IsComplete() const { return isComplete; }
    /// Sets the won flag; announced.
    void SetComplete(bool value);
    /// Sets the current flag; announced only when it changes.
    void SetCurrent(bool value);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool isCurrent = false;
    bool isComplete = false;
};

} // namespace Qorv::ZIVIDA
