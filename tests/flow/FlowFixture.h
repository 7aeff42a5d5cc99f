#pragma once

// Setup shared by the flow tests: the profile service as the flow services find it.

#include "core/contracts/IProfileCommon.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "data/player/DataCollection.h"
#include "engine/Value.h"

#include <cstdint>
#include <map>
#include <string>

namespace QorvFlowTest {

/// The profile service (IProfileCommon): the payer, and the owner of the player collections from
/// a table the test fills. No price depends on a record.
class PlayerProfile : public Qorv::StaticBehaviour, public Qorv::IProfileCommon {
public:
    using Qorv::IPayer::GetDatas;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ProfileCommon; }
    int64_t GetDependence(Qorv::ReferenceType, const std::string&) override { return 0; }
    Qorv::DataCollection* GetDatas(Qorv::ReferenceType type) override {
        auto found = collections.find(type);
        return found == collections.end() ? nullptr : found->second;
    }
    void Deserealize(const Engine::ValueDict&) override {}
    Engine::ValueDict Serialize() override { return {}; }
    std::string GetJSON() override { return {}; }
    Engine::ValueDict GetJSONValues() override { return {}; }

    std::map<Qorv::ReferenceType, Qorv::DataCollection*> collections;
};

} // namespace QorvFlowTest
