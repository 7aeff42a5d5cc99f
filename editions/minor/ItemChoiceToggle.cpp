#include "editions/minor/ItemChoiceToggle.h"

#include "content/SpriteAsset.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "engine/ui/ToggleGroup.h"

namespace Qorv {

void ItemChoiceToggle::BindToggle(bool used, const MessageParameters& parameters) {
    Engine::UI::Toggle* target = toggle.Get();
    if (!target) return;
    if (listener) target->OnValueChanged().RemoveListener(listener);
    // The group first, with the toggle off, then the record's state without notice: a group that
    // switches its other toggles off while a list is shown must not write their records.
    target->SetIsOnWithoutNotify(false);
    target->SetGroup(ExtensionMethods::Get<Engine::UI::ToggleGroup*>(parameters, 0));
    target->SetIsOnWithoutNotify(used);
    // The toggle may sit on another object and outlive the item.
    listener = target->OnValueChanged().AddListener([self = Engine::Ref<ItemChoiceToggle>(this)](bool value) {
        if (ItemChoiceToggle* item = self.Get()) item->OnToogle(value);
    });
}

void ItemChoiceToggle::ShowRecord(const std::string& name, const std::string& iconPath) {
    if (Engine::UI::Text* label = title.Get()) label->SetText(ExtensionMethods::Translate(name));
    Engine::UI::Image* image = icon.Get();
    IResourcesLoader* loader = image && !iconPath.empty() ? ResourcesLoader() : nullptr;
    if (!loader) return;
    if (auto* picture = loader->Load<SpriteAsset>(iconPath)) image->SetSprite(picture->Sprite());
}

} // namespace Qorv
