#pragma once

#include "content/ObjectTemplate.h"
#include "core/types/AssetBundleType.h"

#include <memory>
#include <vector>

namespace Qorv {

/// What the scene-object loaders need of the asset bundle service (StaticType::AssetBundlesLoader):
/// every object template of one bundle kind. The bundle service implements it; a loader finds it by
/// a cross-cast of the registered service. When a bundle has finished loading the service
/// broadcasts Message::BundleLoaded with the bundle's type to its subscribers.
class IBundleTemplates {
public:
    virtual ~IBundleTemplates() = default;
    /// The templates of the bundle of that kind; empty when it has none or is not loaded (the
    /// service logs why).
    virtual std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) = 0;
};

} // namespace Qorv
