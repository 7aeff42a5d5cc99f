#pragma once

#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/OptionType.h"
#include "core/types/UIItemType.h"
#include "engine/Fields.h"
#include "ui/options/IItemOptionElement.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Qorv::UI {

/// Base of the option controls (ItemOptionDropdown, ItemOptionSlider, ItemOptionTextbox,
/// ItemOptionToggle): list items made from the templates "UI/Items/OptionElement/<kind>" that
/// edit one option value. Init adds the UI service to its subscribers, so OnValueChange, which the
/// template binds to the control's change event, sends OptionChanged [value, OptionType] to every
/// UI subscriber. A value set by code (Initialize, SetValue) is not an edit and sends nothing.
///
/// Designer fields after UIBase's: "optionType" (None), "id" (-1).
class ItemOptionElement : public UIBase, public IItemOptionElement {
public:
    OptionType type = OptionType::None;
    int id = -1;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        v.Field("optionType", type);
        QORV_FIELD(v, id);
    }

    /// The base step, then adds the UI service to its subscribers.
    void Init() override;

    // IUIItem
    /// Does nothing: the control stays where its template puts it in its row.
    void Move(int index) override;
    /// Destroys the control's object (at the end of the frame).
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemOptionElement; }

    // ISender
    /// "[" + the class name + "] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    /// Appends unless the list holds it already. A missing subscriber (no UI service) is not added
    /// and is told as an information line.
    void AddSubscriber(ISubscriber* subscriber) override;
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }

    // IItemOptionElement
    /// Declared here as well, so that templates bind it as a method of this class.
    void OnValueChange() override = 0;
    OptionType Type() const override { return type; }
    void SetType(OptionType value) override { type = value; }

protected:
    /// The class name of the log lines ("ItemOptionSlider").
    virtual const char* ClassName() const = 0;
    /// Sends OptionChanged [value, type] unless the change was made by code.
    void SendChanged(float value);

    /// While one lives, changes of the control are made by code, not by the player.
    class CodeChange {
    public:
        explicit CodeChange(ItemOptionElement& element) : element(element), outer(element.changingByCode) {
            element.changingByCode = true;
        }
        ~CodeChange() { element.changingByCode = outer; }
        CodeChange(const CodeChange&) = delete;
        CodeChange& operator=(const CodeChange&) = delete;

    private:
        ItemOptionElement& element;
        bool outer;
    };
    bool ChangingByCode() const { return changingByCode; }

private:
    SubscriberList subscribers;
    bool changingByCode = false;
};

} // namespace Qorv::UI
