#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Qorv::UI {

/// The window that shows a server copy and a local copy of the player's data side by side and
/// lets the player keep one. Shown with [page, Engine::ValueDict server, Engine::ValueDict local],
/// each view's labels show the values of its dictionary in order. A click on a view (after the
/// button's press tween) sends ServerClick or LocalClick to the UI service and closes the window
/// at once.
///
/// Designer fields after Window's: "serverView", "localView" (each "dataTexts", "button").
class WindowServerData : public Window {
public:
    /// One copy of the data: its labels and the button that picks it.
    struct View {
        std::vector<Engine::Ref<Engine::UI::Text>> dataTexts;
        Engine::Ref<Engine::UI::Button> button;
        /// Runs after the button's press tween.
        std::function<void()> OnClick;

        void DeclareFields(Engine::FieldVisitor& v) {
            QORV_FIELD(v, dataTexts);
            QORV_FIELD(v, button);
        }

        /// The i-th value's text in the i-th label; values beyond the labels are left out with a
        /// warning.
        void Set(const Engine::ValueDict& values, const Engine::Object* owner) const;
    };

    View serverView;
    View localView;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, serverView);
        QORV_FIELD(v, localView);
    }

    /// "[WindowServerData] " + the object's name.
    std::string Description() const override;
    /// The window's after-show, then the views show the first and the second dictionary.
    void AfterShow(const MessageParameters& parameters) override;

    /// The text a label shows for a value: a text as it is, numbers and flags as written, a
    /// dictionary or list as JSON, null as nothing.
    static std::string ValueText(const Engine::Value& value);

protected:
    /// The UIBase step, then both views are attached.
    void OnCreated() override;

private:
    // Hangs the press tween and then the view's OnClick on its button's click.
    void Attach(View WindowServerData::*view);
    // Tells the UI service which copy was picked and closes.
    void Picked(Qorv::Message message);
};

} // namespace Qorv::UI
