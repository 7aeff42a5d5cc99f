#pragma once

#include "core/bus/MessageParameter.h"
#include "core/bus/MessageParameters.h"
#include "engine/Ref.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/IUIItem.h"

#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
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

/// The press of a button, the missing-video warning and the items made and replaced: those of
/// the flow's windows.
using FlowWindows::CreateItem;
using FlowWindows::DestroyItems;
using FlowWindows::NoVideoKey;
using FlowWindows::NoVideoSeconds;
using FlowWindows::OnPressed;
using FlowWindows::ShowNoVideoWarning;
using FlowWindows::ShowVideoOffer;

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
