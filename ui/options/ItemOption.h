#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/OptionType.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/OptionElement.h"
#include "ui/options/IItemOption.h"
#include "ui/options/IItemOptionElement.h"
#include "ui/options/IOptionEntity.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// A row of a settings tab: the option's icon and title and the control that edits its value
/// (uiElement). Its click (OnClick, bound to its button in the template) sends OptionSave [the
/// row]. It has the UI service among its subscribers.
///
/// Initialize [int index, int id, std::string name (not used), std::string icon name,
/// std::string title key, IOptionEntity*]: places the row, shows the translated title and the
/// picture "Textures/OptionItems/<icon name>" (through the resources loader; the icon keeps its
/// picture when there is none), copies the option's type and group, and binds the control: the
/// template's own uiElement when it has one, else the control that fits the option (ElementKind),
/// made under the row by the items factory; either is initialized with ElementParameters.
///
/// Designer fields after UIBase's: "id" (0), "title", "icon", "border", "uiElement".
class ItemOption : public UIBase, public IItemOption {
public:
    /// Where the icons are, by the option's icon name.
    static constexpr const char* IconFolder = "Textures/OptionItems/";

    int id = 0;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> border;
    Engine::Ref<IItemOptionElement> uiElement;
    OptionsGroupType groupType = OptionsGroupType::Empty;
    OptionType optionType = OptionType::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, id);
        QORV_FIELD(v, title);
        QORV_FIELD(v, icon);
        QORV_FIELD(v, border);
        QORV_FIELD(v, uiElement);
    }

    /// The control that edits an option: a text box for About, a dropdown for an option of named
    /// choices, a toggle for Subtitles and FullScreen, a slider for the others.
    static OptionElement ElementKind(const IOptionEntity& option);
    /// What the control of ElementKind is initialized with: [choice texts, index, type] (dropdown),
    /// [min, max, value, type, scale] (slider; volumes are shown from 0 to 100), [on, type]
    /// (toggle), [text, type] (text box: the translated description, or the option's text).
    static MessageParameters ElementParameters(IOptionEntity& option);

    // IUIItem
    void Initialize(const MessageParameters& parameters) override;
    /// Anchored position ((width + 12) x index, 0).
    void Move(int index) override;
    /// Destroys the row's object (at the end of the frame).
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemOption; }

    // IItemOption
    void Active(bool active) override;
    /// The control's value; 0 without a control.
    float GetOptionValue() override;
    void SetOptionValue(float value) override;
    /// Sets the control to the option's value when the option is of this row's type.
    void SetOptionValue(IOptionEntity& option);
    OptionsGroupType GroupType() const override { return groupType; }
    OptionType OptionItemType() const override { return optionType; }
    std::string Name() const override;
    void SetName(const std::string& value) override;

    /// Sends OptionSave [the row].
    void OnClick();

    // ISender
    /// "[ItemOption] " + the object's name; writing it does nothing.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }

private:
    void BindElement(IOptionEntity& option);

    SubscriberList subscribers;
};

} // namespace Qorv::UI
