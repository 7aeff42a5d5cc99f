#pragma once

#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace Qorv::UI {

/// A set of labels filled from a dictionary, with a button, kept inside a window (a record, not a
/// scene object; the window declares it as one of its fields and calls Attach when it starts).
/// A click plays the press tween on the button's object and runs OnClick when the tween ends.
///
/// Designer fields: "dataTexts" (labels), "button".
class DataView : public Engine::Object {
public:
    std::vector<Engine::Ref<Engine::UI::Text>> dataTexts;
    Engine::Ref<Engine::UI::Button> button;

    DataView() = default;
    DataView(const DataView&) = delete;
    DataView& operator=(const DataView&) = delete;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, dataTexts);
        QORV_FIELD(v, button);
    }

    /// Run when the press tween of a click ends.
    const std::function<void()>& OnClick() const { return onClick; }
    void SetOnClick(std::function<void()> value) { onClick = std::move(value); }

    /// Listens to the button's clicks (once: a second call changes nothing).
    void Attach();
    /// The i-th value, in the dictionary's order, is shown as text by the i-th label; labels past
    /// the last value keep their text. Values beyond the labels are not shown (one warning).
    void Set(const Engine::ValueDict& values);

private:
    void Click();

    std::function<void()> onClick;
    Engine::Ref<Engine::UI::Button> attached;
    // Replaced when another button is attached; left when the view goes.
    Engine::Connection clicks;
};

} // namespace Qorv::UI
