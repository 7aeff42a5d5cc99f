/*
 * Collects stateless helpers for the edition's screens: guarded display calls, a random draw of
 * unbought skins and conversions from seconds to local calendar days. AimRewardsAtSkins builds on
 * the draw, and both date functions go through LocalTime, so they agree on where a day begins.
 */
#include "editions/minor/tower/TowerParts.h"

#include "content/SpriteAsset.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticType.h"
#include "data/profile/ProfileBase.h"
#include "data/reference/ReferenceRoulette.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <utility>

namespace Qorv::TowerParts {

bool PlayerLoaded() {
    if (!ExtensionsBase::Exists(StaticType::ProfileCommon)) return false;
    const auto* profile = dynamic_cast<const ProfileBase*>(ExtensionsBase::Instance(StaticType::ProfileCommon));
    // A profile of another kind has no start-up load to wait for.
    return !profile || profile->IsLoaded();
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(Engine::UI::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Amount(double amount) {
    // Infinity and NaN would otherwise be written as words.
    if (!std::isfinite(amount)) return "0";
    // The shortest form of a double needs at most 24 characters, so the buffer suffices. No
    // terminator is written, hence the string is built up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

void ShowPicture(Engine::UI::Image* image, const std::string& path, IResourcesLoader* loader) {
    if (!image || !loader || path.empty()) return;
    if (SpriteAsset* picture = loader->Load<SpriteAsset>(path)) image->SetSprite(picture->Sprite());
}

std::vector<DataUnitZindle*> DrawSkinsNotBought(const DataUnitsZindle& skins, size_t count) {
    std::vector<DataUnitZindle*> pool;
    for (DataUnitZindle* skin : skins.Records())
        if (!skin->Bought()) pool.push_back(skin);
    // A partial shuffle: each pick is uniform among the skins not picked yet.
    std::vector<DataUnitZindle*> drawn;
    while (drawn.size() < count && !pool.empty()) {
        const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        drawn.push_back(pool[pick]);
        // Removing the pick prevents repeats, and the loop ends early when the pool runs dry: a
        // count of 5 with 3 unbought skins returns 3.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

void AimRewardsAtSkins(ReferenceRoulette& roulette, const DataUnitsZindle& skins) {
    const auto& rewards = roulette.Rewards().List();
    const std::vector<DataUnitZindle*> drawn = DrawSkinsNotBought(skins, rewards.size());
    // The draw is never longer than the reward list, so the index stays in range. With 4 rewards
    // and 2 skins, only rewards 0 and 1 can change; an empty reward slot still uses up its skin.
    for (size_t i = 0; i < drawn.size(); ++i)
        if (rewards[i]) rewards[i]->SetResourceId(drawn[i]->ReferenceId());
}

namespace {
std::tm LocalTime(double seconds) {
    // Rounding down keeps moments before 1970 in the right second: -0.5 becomes -1, where a plain
    // cast would give 0.
    const auto whole = static_cast<std::time_t>(std::floor(std::isfinite(seconds) ? seconds : 0.0));
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 moves day zero to 1970-01-01. For 2024-03-01:
    // era 5, yoe 24, doy 0, doe 8766, giving 19783.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
} // namespace

int64_t LocalDate(double seconds) {
    const std::tm local = LocalTime(seconds);
    // tm counts years from 1900 and months from 0. 2023-12-31 gives 19722 and 2024-01-01 gives
    // 19723, one day apart, while DayOfYear falls from 365 to 1.
    return DaysFromCivil(int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

int DayOfYear(double seconds) { return LocalTime(seconds).tm_yday + 1; }

} // namespace Qorv::TowerParts
