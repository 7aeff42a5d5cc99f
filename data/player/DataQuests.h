#pragma once

#include "data/player/DataCollection.h"
#include "data/player/DataQuest.h"

namespace Qorv {

/// The player's quests (ReferenceType::Quests). Loading also runs every quest's Init with the
/// profile service as payer, which binds the quests and restarts those whose period has passed.
class DataQuests : public DataCollectionOf<DataQuest, ReferenceType::Quests> {
public:
    using DataCollection::Load;

    void Load(const Engine::ValueDict* dictionary) override;
};

} // namespace Qorv
