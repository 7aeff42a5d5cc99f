#include "tests/editions/minor/tower/TowerDoubles.h"

namespace QorvTowerTest {

bool AdsRecorder::AdAvailable(std::string_view) { return true; }

void AdsRecorder::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    shown.emplace_back(placementId);
    if (callback) callback(true);
}

} // namespace QorvTowerTest
