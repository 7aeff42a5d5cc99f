/*
 * Stores an entry's bundle; a null one replaces the pointer but leaves loaded and progress as they
 * were.
 */
#include "content/bundles/AssetBundleData.h"

namespace Qorv {

void AssetBundleData::SetBundle(std::shared_ptr<Engine::Bundle> value) {
    bundle = std::move(value);
    if (bundle) {
        loaded = true;
        progress = 1.0f;
    }
}

} // namespace Qorv
