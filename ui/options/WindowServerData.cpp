/*
 * Turns two dictionaries into label texts and a button press into a choice between them. Creation
 * installs each view's OnClick and hangs the press handling on its button; showing the window
 * fills the labels. A press starts the tween, whose callback runs OnClick, which reaches Picked to
 * notify the UI service and close. The callbacks hold references to the window and look it up
 * again when they run, since it may be gone by then.
 */
#include "ui/options/WindowServerData.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/tweens/TweenExtensions.h"

namespace Qorv::UI {

std::string WindowServerData::ValueText(const Engine::Value& value) {
    switch (value.Kind()) {
    case Engine::ValueKind::Null:
        return {};
    case Engine::ValueKind::Bool:
        return *value.AsBool() ? "True" : "False";
    case Engine::ValueKind::Int:
        return std::to_string(*value.AsInt());
    case Engine::ValueKind::Long:
        return std::to_string(*value.AsLong());
    case Engine::ValueKind::Float:
        return ParameterDetail::NumberText(*value.AsFloat());
    case Engine::ValueKind::Double:
        return ParameterDetail::NumberText(*value.AsDouble());
    case Engine::ValueKind::Text:
        return *value.AsText();
    // Dictionaries and lists land here; if one cannot be written as JSON, the label gets an empty
    // text.
    default:
        return Engine::Json::Write(value, false).value_or(std::string());
    }
}

void WindowServerData::View::Set(const Engine::ValueDict& values, const Engine::Object* owner) const {
    size_t index = 0;
    for (const auto& [key, value] : values) {
        // With three values and two labels, indexes 0 and 1 are shown; at index 2 a single warning
        // names the third key and the loop ends.
        if (index >= dataTexts.size()) {
            Engine::Log::Warning("[WindowServerData] " + std::to_string(values.Size()) + " values for " +
                                     std::to_string(dataTexts.size()) + " labels; the values from '" + key +
                                     "' on are not shown",
                                 owner);
            return;
        }
        // A label that is not set still uses up its value, so the later values keep their places.
        if (Engine::UI::Text* label = dataTexts[index].Get()) label->SetText(ValueText(value));
        ++index;
    }
}

std::string WindowServerData::Description() const { return "[WindowServerData] " + Name(); }

void WindowServerData::OnCreated() {
    Window::OnCreated();
    serverView.OnClick = [self = Engine::Ref<WindowServerData>(this)] {
        if (WindowServerData* live = self.Get()) live->Picked(Qorv::Message::ServerClick);
    };
    localView.OnClick = [self = Engine::Ref<WindowServerData>(this)] {
        if (WindowServerData* live = self.Get()) live->Picked(Qorv::Message::LocalClick);
    };
    Attach(&WindowServerData::serverView);
    Attach(&WindowServerData::localView);
}

void WindowServerData::Attach(View WindowServerData::*view) {
    Engine::UI::Button* button = (this->*view).button.Get();
    if (!button) return;
    // The member pointer names the view, so the listener finds it through the live window rather
    // than through an address inside one that may be destroyed.
    button->OnClick().AddListener([self = Engine::Ref<WindowServerData>(this), view] {
        WindowServerData* live = self.Get();
        if (!live) return;
        Engine::UI::Button* pressed = (live->*view).button.Get();
        const auto run = [self, view] {
            if (WindowServerData* window = self.Get())
                if ((window->*view).OnClick) (window->*view).OnClick();
        };
        if (!pressed || !ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
            // Without a tween service the entry point reports it; the click still acts.
            if (pressed) TweenExtensions::TweenScale(pressed->Owner(), nullptr, TweenMode::PingPong, 1);
            run();
            return;
        }
        TweenExtensions::TweenScale(pressed->Owner(), run, TweenMode::PingPong, 1);
    });
}

void WindowServerData::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // The indexes 0 and 1 count only the dictionaries, so the page that comes ahead of them is not
    // counted.
    serverView.Set(ExtensionMethods::Get<Engine::ValueDict>(parameters, 0), this);
    localView.Set(ExtensionMethods::Get<Engine::ValueDict>(parameters, 1), this);
}

void WindowServerData::Picked(Qorv::Message message) {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, message, {});
    Close(-1.0f);
}

} // namespace Qorv::UI
