#include "ui/widgets/DataView.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/tweens/TweenExtensions.h"

#include <string>

namespace Qorv::UI {

namespace {

// A value as a label shows it: texts as they are, numbers in their shortest form, true and false
// as "True" and "False", null as nothing, dictionaries and lists as compact JSON.
std::string ShownText(const Engine::Value& value) {
    using Engine::ValueKind;
    switch (value.Kind()) {
    case ValueKind::Null: return {};
    case ValueKind::Bool: return *value.AsBool() ? "True" : "False";
    case ValueKind::Int: return std::to_string(*value.AsInt());
    case ValueKind::Long: return std::to_string(*value.AsLong());
    case ValueKind::Float: return ExtensionMethods::Format("{0}", *value.AsFloat());
    case ValueKind::Double: return ExtensionMethods::Format("{0}", *value.AsDouble());
    case ValueKind::Text: return *value.AsText();
    case ValueKind::Dict:
    case ValueKind::List: return Engine::Json::Write(value, false).value_or(std::string());
    }
    return {};
}

} // namespace

void DataView::Attach() {
    Engine::UI::Button* target = button.Get();
    if (!target) {
        Engine::Log::Error("[DataView] no button to listen to");
        return;
    }
    if (attached.Get() == target) return;
    clicks = target->OnClick().Connect([self = Engine::Ref<DataView>(this)] {
        if (DataView* live = self.Get()) live->Click();
    });
    attached.Reset(target);
}

void DataView::Set(const Engine::ValueDict& values) {
    const auto& items = values.Items();
    const size_t shown = std::min(items.size(), dataTexts.size());
    if (items.size() > dataTexts.size())
        Engine::Log::Warning(ExtensionMethods::Format("[DataView] {0} values for {1} labels: the last {2} are not shown",
                                                      items.size(), dataTexts.size(), items.size() - shown));
    for (size_t i = 0; i < shown; ++i)
        if (Engine::UI::Text* label = dataTexts[i].Get()) label->SetText(ShownText(items[i].second));
}

void DataView::Click() {
    Engine::UI::Button* target = button.Get();
    auto act = [self = Engine::Ref<DataView>(this)] {
        DataView* live = self.Get();
        if (!live || !live->onClick) return;
        // A copy: the callback may replace itself.
        const std::function<void()> callback = live->onClick;
        callback();
    };
    if (!target || !ExtensionsBase::Exists(Qorv::StaticType::TweenAnimation)) {
        // The entry point reports the missing service; the click still acts.
        if (target) TweenExtensions::TweenScale(target->Owner(), nullptr, TweenMode::PingPong, 1);
        act();
        return;
    }
    TweenExtensions::TweenScale(target->Owner(), act, TweenMode::PingPong, 1);
}

} // namespace Qorv::UI
