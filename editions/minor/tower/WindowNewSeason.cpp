/*
 * Shows a season's picture taken from the record passed at show time. The try button, wired in
 * OnCreated, only logs a line and closes the window.
 */
#include "editions/minor/tower/WindowNewSeason.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "data/DataLookups.h"
#include "data/player/Data.h"
#include "data/reference/ReferenceIcon.h"
#include "editions/minor/tower/DataSeason.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::MABBEX {

void WindowNewSeason::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowNewSeason> self(this);
    FlowWindows::OnPressed(tryButton.Get(), [self] {
        if (WindowNewSeason* window = self.Get()) window->OnTry();
    });
}

void WindowNewSeason::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Data* record = ExtensionMethods::Get<Data*>(parameters, 0);
    // The picture comes from the record's reference, and only if that is a ReferenceIcon. With no
    // record, or another kind of reference, the image keeps what it had.
    const auto* designer = record ? dynamic_cast<const ReferenceIcon*>(record->Reference()) : nullptr;
    if (designer && seasonIcon.Get()) TowerParts::ShowPicture(seasonIcon.Get(), designer->Icon(), ResourcesLoader());
}

void WindowNewSeason::OnTry() {
    Engine::Log::Error("Try button of New Season Not Implemented", this);
    Close(-1.0f);
}

} // namespace Qorv::MABBEX
