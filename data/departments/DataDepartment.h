#pragma once

#include "data/player/Data.h"
#include "data/departments/DataRooms.h"
#include "data/departments/ReferenceDepartment.h"

#include <memory>

namespace Qorv {

/// An office department the player owns, with its rooms.
/// JSON key after the base's: "rooms" (the rooms collection's {"items": [...]}).
class DataDepartment : public Data {
public:
    DataDepartment();
    /// With no rooms.
    DataDepartment(std::string id, const IReference& reference);

    DataRooms* Rooms() const { return rooms.get(); }
    void SetRooms(std::unique_ptr<DataRooms> value) { rooms = std::move(value); }

    /// The department's designer record in the container's departments, looked up at every read.
    ReferenceDepartment* Reference() override;
    Engine::ValueDict Serialize() const override;
    /// The base keys, then a new rooms collection loaded from "rooms".
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    std::unique_ptr<DataRooms> rooms;
};

} // namespace Qorv
