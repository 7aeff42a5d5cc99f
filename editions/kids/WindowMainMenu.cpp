/*
 * Fills the main menu with locations. Initialize caches the location records and then calls
 * AfterShow itself, which sends the UI an InitSlots event with the root and toggle group for the
 * icons; later shows send it again.
 */
#include "editions/kids/WindowMainMenu.h"

#include "core/contracts/IUI.h"
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/DataLocations.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"

namespace Qorv::ZIVIDA {

void WindowMainMenu::Initialize() {
    Window::Initialize();
    DataLocations* locations = ExtensionsBase::GetDatas<DataLocations>(ReferenceType::Locations);
    dataLocations.Reset(locations);
    // Cleared first, so that a second Initialize does not list locations twice; without records
    // the list stays empty.
    list.clear();
    if (locations)
        for (DataLocation* location : locations->GetItems()) list.emplace_back(location);
    AfterShow(MessageParameters());
}

void WindowMainMenu::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (IUI* ui = UI())
        ui->Event(Qorv::Message::InitSlots,
                  MessageParameters(root.Get(), locationToggleGroup.Get(), ReferenceType::Locations));
}

} // namespace Qorv::ZIVIDA
