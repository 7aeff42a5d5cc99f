#pragma once

// Doubles of the neighbouring services the tower-building edition's screens call.

#include "core/contracts/IADS.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/IRandomSource.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace QorvTowerTest {

/// The ads service: every ad is ready and counts as watched at once.
class AdsRecorder : public Qorv::StaticBehaviour, public Qorv::IADS {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsManager; }
    bool AdAvailable(std::string_view placementId) override;
    void ShowAds(std::string_view placementId, std::function<void(bool)> callback) override;

    std::vector<std::string> shown;
};

/// A random source that gives the lowest integer asked for and a set fraction of every float range;
/// the previous source comes back with it.
class FixedRandom : public Engine::IRandomSource {
public:
    explicit FixedRandom(float fraction);
    ~FixedRandom() override;
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

    float fraction;

private:
    Engine::IRandomSource* previous = nullptr;
};

} // namespace QorvTowerTest
