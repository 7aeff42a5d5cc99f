#pragma once

#include "data/player/Data.h"
#include "data/departments/DataWorkplaces.h"
#include "data/departments/ReferenceRoom.h"

#include <memory>

namespace Qorv {

/// An office room of a department: bought or not, with its workplaces.
/// JSON keys after the base's: "workplaces" (the workplaces collection's {"items": [...]}), "bought".
class DataRoom : public Data {
public:
    DataRoom();
    /// Not bought, with no workplaces.
    DataRoom(std::string id, const IReference& reference);

    bool Bought() const { return bought; }
    void SetBought(bool value) { bought = value; }
    DataWorkplaces* Workplaces() const { return workplaces.get(); }
    void SetWorkplaces(std::unique_ptr<DataWorkplaces> value) { workplaces = std::move(value); }

    /// The room's designer record in the container's rooms, looked up at every read.
    ReferenceRoom* Reference() override;
    Engine::ValueDict Serialize() const override;
    /// The base keys; then a new workplaces collection loaded from "workplaces"; then "bought".
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool bought = false;
    std::unique_ptr<DataWorkplaces> workplaces;
};

} // namespace Qorv
