/*
 * Ad and random calls are answered at once with predictable results. A random double replaces the
 * global source while it lives, so nested ones must be destroyed in reverse order to restore the
 * right one.
 */
#include "tests/editions/minor/tower/TowerDoubles.h"

#include "engine/Random.h"

namespace QorvTowerTest {

bool AdsRecorder::AdAvailable(std::string_view) { return true; }

void AdsRecorder::ShowAds(std::string_view placementId, std::function<void(bool)> callback) {
    shown.emplace_back(placementId);
    if (callback) callback(true);
}

FixedRandom::FixedRandom(float fraction) : fraction(fraction) { previous = Engine::Random::SetSource(this); }

FixedRandom::~FixedRandom() { Engine::Random::SetSource(previous); }

int FixedRandom::Range(int min, int) { return min; }

float FixedRandom::Range(float min, float max) { return min + (max - min) * fraction; }

} // namespace QorvTowerTest
