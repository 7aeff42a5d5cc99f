#pragma once

#include "data/player/Data.h"

#include <string>

namespace Qorv::MABBEX {

/// A player record of a selectable object: whether it is the current one. A new record is
/// current when its designer record is marked isDefault.
/// JSON key after the base's: "value".
class DataSelectableObject : public Data {
public:
    DataSelectableObject() = default;
    DataSelectableObject(std::string id, const IReference& reference);

    bool IsCurrent() const { return isCurrent; }
    /// Changes IsCurrent; the change event goes out only when the value differs.
    void SetCurrent(bool value);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

protected:
    bool isCurrent = false;
};

} // namespace Qorv::MABBEX
