#pragma once

#include "core/contracts/IPayer.h"
#include "core/registry/IStatic.h"
#include "engine/Value.h"

#include <string>

namespace Qorv {

/// The profile service (StaticType::ProfileCommon): owner of the player-data collections.
class IProfileCommon : public virtual IStatic, public IPayer {
public:
    ~IProfileCommon() override = default;

    /// Reads every collection from a whole-profile dictionary (one key per collection).
    virtual void Deserealize(const Engine::ValueDict& dictionary) = 0;
    /// One key per collection holding that collection's dictionary.
    virtual Engine::ValueDict Serialize() = 0;
    /// Serialize() as indented JSON text.
    virtual std::string GetJSON() = 0;
    /// Key -> that collection's JSON text, for the keys of Serialize() the profile does not ignore
    /// (every value is a text).
    virtual Engine::ValueDict GetJSONValues() = 0;
};

} // namespace Qorv
