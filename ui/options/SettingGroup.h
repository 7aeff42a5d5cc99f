#pragma once

#include "core/contracts/IOptions.h"
#include "core/bus/ISender.h"
#include "core/bus/SubscriberList.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/OptionType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/options/IItemOption.h"
#include "ui/options/IOptionEntity.h"
#include "ui/options/ISettingGroup.h"
#include "ui/UIBase.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv::UI {

/// A tab of the settings window: one row (an ItemOption, made by the items factory from the kind
/// of the option's itemType) per option of its group, under itemContainer.
///
/// When it starts it joins the UI service both ways and sends InitOptions [true]; the options
/// service answers SettingsInit [OptionList], from which the tab takes the options of its group
/// once, makes their rows and shows itself only for the Game group. OptionSet [group, OptionMap]
/// of its group (or of Empty) sets the rows of the options it names; SetPage [Settings] makes the
/// rows again; OptionRefresh clears the changed marks of its options. Click (bound to the tab's
/// button) sends SettingsGroupClick [the tab].
///
/// Designer fields after UIBase's: "groupType" (the group; Empty), "itemContainer".
class SettingGroup : public UIBase, public ISettingGroup {
public:
    OptionsGroupType type = OptionsGroupType::Empty;
    Engine::Ref<Engine::SceneObject> itemContainer;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        v.Field("groupType", type);
        QORV_FIELD(v, itemContainer);
    }

    /// Sends SettingsGroupClick [the tab].
    void Click();
    /// Never an empty placeholder.
    bool IsEmpty() const { return false; }

    // ISettingGroup
    /// Shows or hides the tab's object.
    void Show(bool show) override;
    OptionsGroupType Type() const override { return type; }
    void SetType(OptionsGroupType value) override { type = value; }

    // ISender, ISubscriber
    /// "[SettingGroup] " + the object's name; writing it renames the object.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    std::vector<ISubscriber*> Subscribers() const override { return subscribers.Items(); }
    void AddSubscriber(ISubscriber* subscriber) override { subscribers.Add(subscriber); }
    void RemoveSubscriber(ISubscriber* subscriber) override { subscribers.Remove(subscriber); }
    void Event(Qorv::Message message, const MessageParameters& parameters) override {
        subscribers.Broadcast(message, parameters, *this);
    }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The options of the group, in the order they came.
    std::vector<IOptionEntity*> Entities() const;
    /// The row of an option type, or nullptr.
    IItemOption* Item(OptionType optionType) const;
    /// The rows shown, by option type.
    const std::map<OptionType, Engine::Ref<IItemOption>>& ItemsDictionary() const { return itemsDictionary; }
    /// True once the rows were made.
    bool ItemsInited() const { return itemsInited; }

protected:
    void OnStarted() override;
    /// Leaves the UI service.
    void OnDestroyed() override;

private:
    // Makes a row for every option of the group that has none (nothing without itemContainer).
    void CreateItems();
    void DestroyItems();

    // The options of the group by type, and their order.
    std::map<OptionType, Engine::Ref<IOptionEntity>> entityDictionary;
    std::vector<OptionType> entityOrder;
    std::map<OptionType, Engine::Ref<IItemOption>> itemsDictionary;
    bool itemsInited = false;
    SubscriberList subscribers;
};

} // namespace Qorv::UI
