#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv::MABBEX {

class DataUnitMabbex;

/// The pop-up of a skin that has just become available (meant for Page::Congratulation, which the
/// round manager queues with each such skin): its icon and its translated name.
///
/// Designer fields after Window's: "skinIcon", "skinName" (may be absent).
class WindowSkinUnlocked : public UI::Window {
public:
    Engine::Ref<Engine::UI::Image> skinIcon;
    Engine::Ref<Engine::UI::Text> skinName;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, skinIcon);
        QORV_FIELD(v, skinName);
    }

    std::string Description() const override { return "[WindowSkinUnlocked] " + Name(); }
    /// The base; then the first skin of the parameters, when there is one, is shown.
    void AfterShow(const MessageParameters& parameters) override;

    DataUnitMabbex* Skin() const { return dataUnit.Get(); }

private:
    Engine::Ref<DataUnitMabbex> dataUnit;
};

} // namespace Qorv::MABBEX
