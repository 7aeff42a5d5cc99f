#pragma once

#include "core/types/UIItemType.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// An entity asset (a map, item, weapon, unit, shop entry, option, tip, quest ...): what lists and
/// shops show of it.
class IEntity {
public:
    virtual ~IEntity() = default;

    /// Id, unique within its kind.
    virtual int32_t ID() const = 0;
    /// Text key of its display name.
    virtual std::string Name() const = 0;
    /// Text key of its description.
    virtual std::string Description() const = 0;
    /// Name or path of its icon.
    virtual std::string Icon() const = 0;
    /// Kind of the UI item that shows it.
    virtual UIItemType ItemType() const = 0;
};

} // namespace Qorv
