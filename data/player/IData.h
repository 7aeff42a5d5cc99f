#pragma once

namespace Qorv {

/// Marks player records (the records of the player's collections).
class IData {
public:
    virtual ~IData() = default;
};

} // namespace Qorv
