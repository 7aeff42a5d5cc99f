/*
 * Builds a settings row around one option and passes values between the option and the control
 * that edits it. Initialize places the row, fills title and icon, then copies the option's type
 * and group and hands it to BindElement, which derives the kind of control and its start
 * parameters from the option. After that the row keeps no pointer to the option: its value is read
 * from and written to the control through a handle, and without a control reads give 0 and writes
 * do nothing.
 */
#include "ui/options/ItemOption.h"

#include "content/SpriteAsset.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/localization/LocalizationKey.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/ItemsFactory.h"
#include "ui/options/IItemOptionElement.h"

namespace Qorv::UI {

namespace {

// Shown units per unit of an option's range on its slider: the volumes (0 to 1 for the mixer)
// show from 0 to 100.
float SliderScale(OptionType type) {
    switch (type) {
    case OptionType::SpeechSound:
    case OptionType::MusicSound:
    case OptionType::CommonSound:
    case OptionType::BattleSound:
    case OptionType::InterfaceSound:
        return 100.0f;
    default:
        return 1.0f;
    }
}

} // namespace

OptionElement ItemOption::ElementKind(const IOptionEntity& option) {
    switch (option.Type()) {
    case OptionType::About:
        return OptionElement::Textbox;
    // These stay dropdowns even while their list of choices is empty; the default case would turn
    // them into sliders.
    case OptionType::Language:
    case OptionType::Resolution:
    case OptionType::Quality:
        return OptionElement::Dropdown;
    case OptionType::Subtitles:
    case OptionType::FullScreen:
        return OptionElement::Toggle;
    default:
        return option.Values().empty() ? OptionElement::Slider : OptionElement::Dropdown;
    }
}

MessageParameters ItemOption::ElementParameters(IOptionEntity& option) {
    // Clamps a copy, so preparing a control leaves the option's own value as it is.
    Clamper value = option.Value();
    value.Clamp();
    switch (ElementKind(option)) {
    case OptionElement::Dropdown: {
        std::vector<std::string> texts;
        for (const OptionChoice& choice : option.Values()) texts.push_back(ChoiceText(choice));
        // The value of an option with choices is an index kept as a float, so 2.0 selects the
        // third text.
        return {texts, static_cast<int>(value.current), option.Type()};
    }
    case OptionElement::Toggle:
        return {value.current != 0.0f, option.Type()};
    case OptionElement::Textbox: {
        std::string text = option.Description();
        // Without a description the first choice stands in; with neither, the box gets an empty
        // text.
        if (text.empty() && !option.Values().empty()) text = ChoiceText(option.Values().front());
        // The key: the box translates it, and again at a language change.
        return {text, option.Type()};
    }
    default:
        // The range and value stay in the option's units and only the scale differs: a volume of
        // 0.5 goes out as 0.5 with scale 100, to be shown as 50.
        return {value.min, value.max, value.current, option.Type(), SliderScale(option.Type())};
    }
}

void ItemOption::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // The number counts values of the requested type, not places in the whole list: the icon name
    // is the second string, although it is the fourth parameter.
    const int index = Get<int>(parameters, 0);
    const int newId = Get<int>(parameters, 1);
    const std::string iconName = Get<std::string>(parameters, 1);
    const std::string titleKey = Get<std::string>(parameters, 2);
    IOptionEntity* option = Get<IOptionEntity*>(parameters, 0);
    // A row made under a hidden tab is not created yet: its rectangle is needed now.
    Init();
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    Move(index);
    id = newId;
    ShowTranslated(title.Get(), titleKey);
    if (Engine::UI::Image* image = icon.Get()) {
        IResourcesLoader* loader = ResourcesLoader();
        SpriteAsset* picture =
            loader && !iconName.empty() ? loader->Load<SpriteAsset>(IconFolder + iconName) : nullptr;
        if (picture) image->SetSprite(picture->Sprite());
        // A row without a picture shows none rather than a blank square (a picture of the
        // template's own stays).
        image->Owner()->SetActive(picture != nullptr || !image->GetSprite().Empty());
    }
    // Without an option the row still has its place, title and icon, but its type, group and
    // control stay as they were.
    if (!option) return;
    optionType = option->Type();
    groupType = option->GroupType();
    BindElement(*option);
}

void ItemOption::BindElement(IOptionEntity& option) {
    const MessageParameters parameters = ElementParameters(option);
    // A control from the template or from an earlier Initialize is used again, so initializing
    // twice adds no second one. It has to be of the kind ElementKind gives, because the parameters
    // are laid out for that kind.
    if (IItemOptionElement* bound = uiElement.Get()) {
        bound->Initialize(parameters);
        return;
    }
    ItemsFactory* factory = ItemsFactory::Instance();
    if (!factory) return; // logged by the factory
    uiElement.Reset(factory->Create<IItemOptionElement>(ElementKind(option), Owner(), parameters));
}

void ItemOption::Move(int index) {
    // Rows stand side by side with a gap of 12: at a width of 100, index 2 lands at x = 224.
    if (Engine::UI::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(glm::vec2((Width() + 12.0f) * static_cast<float>(index), 0.0f));
}

void ItemOption::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemOption::Active(bool active) {
    if (Engine::SceneObject* object = Owner()) object->SetActive(active);
    if (!active) return;
    // Writing back its own value makes the control redraw; a dropdown, for one, refreshes its
    // shown text this way.
    if (IItemOptionElement* element = uiElement.Get()) element->SetValue(element->GetValue());
}

float ItemOption::GetOptionValue() {
    IItemOptionElement* element = uiElement.Get();
    // A caller cannot tell this 0 from a control that really holds 0.
    return element ? element->GetValue() : 0.0f;
}

void ItemOption::SetOptionValue(float value) {
    if (IItemOptionElement* element = uiElement.Get()) element->SetValue(value);
}

void ItemOption::SetOptionValue(IOptionEntity& option) {
    // Rows of other types ignore the option, so a caller may offer it to several rows. The number
    // is passed on unclamped, and the control decides what to do with one out of range: a dropdown
    // ignores it.
    if (option.Type() == optionType) SetOptionValue(option.Value().current);
}

std::string ItemOption::Name() const {
    const Engine::SceneObject* object = Owner();
    return object ? object->Name() : std::string();
}

void ItemOption::SetName(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

// The cast fixes the type of the parameter, so receivers have to ask for an IItemOption pointer,
// not an ItemOption one.
void ItemOption::OnClick() { Event(Qorv::Message::OptionSave, {static_cast<IItemOption*>(this)}); }

std::string ItemOption::Description() const { return "[ItemOption] " + Name(); }

} // namespace Qorv::UI
