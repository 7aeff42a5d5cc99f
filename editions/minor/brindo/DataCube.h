#pragma once

#include "data/player/Data.h"

#include <string>

namespace Qorv::BRINDO {

class ReferenceCube;

/// The player's state of one block kind: whether it is the kind in use. A record made for a
/// designer kind is in use when the kind is the default one. JSON keys after the base's: "used".
class DataCube : public Data {
public:
    DataCube() = default;
    DataCube(std::string id, const IReference& reference);

    bool Used() const { return used; }
    /// Sets the use, then reports the change.
    void SetUse(bool value);
    /// The designer kind, or nullptr.
    ReferenceCube* Cube();

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool used = false;
};

} // namespace Qorv::BRINDO
