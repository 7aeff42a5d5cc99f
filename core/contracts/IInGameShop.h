#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The in-game shop of an edition (StaticType::InGameShop): carries out the purchases the views
/// ask for with Message::ItemShopBuy. A marker: it has no members of its own.
class IInGameShop : public virtual IStatic {
public:
    ~IInGameShop() override = default;
};

} // namespace Qorv
