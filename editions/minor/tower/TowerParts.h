#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class Text;
}
namespace Qorv {
class DataUnitsZindle;
class DataUnitZindle;
class IResourcesLoader;
class ReferenceRoulette;
}

// What the tower-building edition's screens share: null-safe shows and texts, amounts as plain
// numbers, pictures through the resources loader, the draw of skins not owned yet and the
// calendar days of the day-based rules.
namespace Qorv::TowerParts {

/// Whether the player's records can be looked up: the profile service has loaded them. Screens
/// that start before it look their records up later, without a missing-record line.
bool PlayerLoaded();
/// Shows or hides the object; nothing without one.
void SetActive(Engine::SceneObject* object, bool active);
/// Writes the text; nothing without a label.
void SetText(Engine::UI::Text* label, const std::string& text);
/// An amount as a plain decimal number: the shortest form of the double, no grouping ("60", "2.5").
std::string Amount(double amount);
/// Loads the picture through the loader and shows it in the image; without the image, the loader
/// or the picture the image keeps what it showed.
void ShowPicture(Engine::UI::Image* image, const std::string& path, IResourcesLoader* loader);
/// Up to count skins that are not bought, drawn at random without repetition, in the order drawn.
std::vector<DataUnitZindle*> DrawSkinsNotBought(const DataUnitsZindle& skins, size_t count);
/// Aims the roulette's rewards at skins not bought yet: reward i gives the i-th drawn skin;
/// rewards beyond the skins drawn keep their target.
void AimRewardsAtSkins(ReferenceRoulette& roulette, const DataUnitsZindle& skins);
/// The local calendar date of a moment (seconds since 1970 UTC) as a count of days since
/// 1970-01-01, so that two dates differ by the days between them across any turn of the year.
int64_t LocalDate(double seconds);
/// The local calendar's day of the year, 1 to 366.
int DayOfYear(double seconds);

} // namespace Qorv::TowerParts
