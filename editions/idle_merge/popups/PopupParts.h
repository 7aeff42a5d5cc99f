#pragma once

#include "core/MessageParameters.h"
#include "engine/Object.h"
#include "ui/items/IUIItem.h"

#include <functional>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}
namespace Qorv {
class ReferenceUnit;
}
namespace Qorv::UI {
class Window;
}

// Pieces the reward pop-ups and the converter share: the press of their buttons, the missing-video
// warning, the price views and characteristic bars they make and replace.
namespace Qorv::Popups {

/// The translation key of the missing-video warning.
inline constexpr const char* NoVideoKey = "c_ads_no_video";
/// Seconds the missing-video banner stays.
inline constexpr int NoVideoSeconds = 2;

/// A click of button plays the press tween on the button's object (to 0.95 and back, 0.04 s each
/// way) and runs action when it ends; without a tween service the action runs at once (after the
/// tween service's error line), so a button never stays dead. Nothing without a button. The
/// action runs frames later: it must hold what it acts on weakly.
void OnPressed(Engine::UI::Button* button, std::function<void()> action);

/// The missing-video warning: ShowWarning [translation of "c_ads_no_video", 2] sent through the
/// window to its subscribers (the UI service, which shows the banner).
void ShowNoVideoWarning(UI::Window& window);

/// Destroys the items' objects and empties the list (items already gone are skipped).
void DestroyItems(std::vector<Engine::Ref<UI::IUIItem>>& items);

/// Makes an item of type under parent with parameters and appends it to items; nullptr when it
/// could not be made (the items factory says why). Without a parent (the designer field placement
/// of owner is not set) nothing is made and an error line names the field.
UI::IUIItem* CreateItem(std::vector<Engine::Ref<UI::IUIItem>>& items, UIItemType type, Engine::SceneObject* parent,
                        const MessageParameters& parameters, const UI::Window& owner, const char* placement);

/// Translation keys of the two characteristic bars of a ship kind.
inline constexpr const char* CharacterSpeedKey = "character_speed";
inline constexpr const char* CharacterEarningKey = "character_earning";

/// The ship kind's translated name in name and its picture GetIcon("slot", quality) in icon; a
/// missing label or image is skipped, a picture that does not load keeps the image's own.
void ShowShip(UI::Window& owner, ReferenceUnit& ship, Engine::UI::Text* name, Engine::UI::Image* icon,
              const char* quality);

/// The bars of rows destroyed, then two characteristic bars of the ship kind made under parent:
/// [translation of "character_speed", where its Speed setting stands in its range (0 to 1)] and
/// the same for "character_earning" and its Earning setting (0 for a setting it lacks).
void CreateCharacterRows(std::vector<Engine::Ref<UI::IUIItem>>& rows, Engine::SceneObject* parent,
                         ReferenceUnit& ship, const UI::Window& owner);

/// True when the parameters hold an index-th value of type T (counted as ExtensionMethods::Get
/// counts: among the values of that type only).
template <class T>
bool Has(const MessageParameters& parameters, int index) {
    return parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<T>>, index) != nullptr;
}

} // namespace Qorv::Popups
