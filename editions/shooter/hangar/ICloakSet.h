#pragma once

#include "engine/ui/Rect.h"

#include <string>
#include <vector>

namespace Qorv {

class ShopEntity;

/// A skin set: shop entities grouped under an icon and a colour (designer data).
class ICloakSet {
public:
    virtual ~ICloakSet() = default;

    virtual std::vector<ShopEntity*> ElementsSet() const = 0;
    virtual void SetElementsSet(std::vector<ShopEntity*> value) = 0;
    /// Resources path of the set's icon.
    virtual std::string SetsIcon() const = 0;
    virtual Engine::UI::Color SetsColor() const = 0;
};

} // namespace Qorv
