#pragma once

#include "data/player/Data.h"

#include <cstdint>

namespace Qorv {

/// A workplace of an office room with its grade. JSON key after the base's: "grade".
class DataWorkplace : public Data {
public:
    DataWorkplace() = default;
    /// Starts at grade 0.
    DataWorkplace(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

    int64_t Grade() const { return grade; }
    void SetGrade(int64_t value) { grade = value; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    int64_t grade = 0;
};

} // namespace Qorv
