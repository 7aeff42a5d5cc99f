#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "engine/Ref.h"
#include "ui/items/IUIItem.h"

#include <functional>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Button;
}
namespace Qorv::UI {
class Window;
}

// What the flow's windows share: the press of their buttons, the missing-video warning and the
// items they make and replace.
namespace Qorv::FlowWindows {

/// The translation key of the missing-video warning and the seconds its banner stays.
inline constexpr const char* NoVideoKey = "c_ads_no_video";
inline constexpr int NoVideoSeconds = 2;

/// Every click of button plays the press tween on the button's object (to 0.95 and back) and runs
/// action when it ends; without a tween service the action runs at once. The action runs frames
/// later, so it must hold what it acts on weakly. Returns the listener's token (0 without a
/// button or an action).
uint64_t OnPressed(Engine::UI::Button* button, std::function<void()> action);

/// ShowWarning [translation of "c_ads_no_video", 2] through the window to its subscribers.
void ShowNoVideoWarning(UI::Window& window);

/// Whether the game can show a rewarded video at all: an ads service is registered.
bool VideoOffered();

/// A video offer's button looks disabled and takes no press when the game has no ads service
/// (and when available is false); otherwise it is interactable. Without a button nothing happens.
void ShowVideoOffer(Engine::UI::Button* button, bool available = true);

/// Destroys the items' objects (those still there) and empties the list.
void DestroyItems(std::vector<Engine::Ref<UI::IUIItem>>& items);

/// An item of type made under parent with parameters and appended to items; nullptr when it could
/// not be made. Without a parent nothing is made and an error line of owner names the field.
UI::IUIItem* CreateItem(std::vector<Engine::Ref<UI::IUIItem>>& items, UIItemType type, Engine::SceneObject* parent,
                        const MessageParameters& parameters, const UI::Window& owner, const char* field);

} // namespace Qorv::FlowWindows
