/*
 * Fills one tab of the settings window with rows, one per option of the tab's group, and keeps
 * them in step with the bus. Starting joins the UI service and asks for the options; the answer
 * arrives in Reaction, which records the matching ones and has CreateItems build their rows. Later
 * messages work on that recorded set, updating rows by option type or rebuilding them without
 * asking again.
 */
#include "ui/options/SettingGroup.h"

#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "ui/items/ItemsFactory.h"

namespace Qorv::UI {

std::string SettingGroup::Description() const { return "[SettingGroup] " + Name(); }

void SettingGroup::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void SettingGroup::OnStarted() {
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    // Both subscriptions come before InitOptions: Event reaches only this tab's own subscribers,
    // and the answer can come back through the UI service only once that service knows the tab.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    Event(Qorv::Message::InitOptions, {true});
}

void SettingGroup::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void SettingGroup::Click() { Event(Qorv::Message::SettingsGroupClick, {static_cast<ISettingGroup*>(this)}); }

void SettingGroup::Show(bool show) {
    if (Engine::SceneObject* object = Owner()) object->SetActive(show);
}

void SettingGroup::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    using M = Qorv::Message;
    switch (message) {
    case M::SettingsInit: {
        // Every tab that starts asks again; a tab collects its options once.
        if (itemsInited) break;
        // Clearing first lets a later SettingsInit start over when CreateItems had no container
        // and so left itemsInited false.
        entityDictionary.clear();
        entityOrder.clear();
        for (const Engine::Ref<IOptionEntity>& ref : Get<OptionList>(parameters, 0)) {
            IOptionEntity* option = ref.Get();
            // The first option of a type wins; a repeated type would otherwise put the same key
            // into entityOrder twice.
            if (!option || option->GroupType() != type || entityDictionary.count(option->Type())) continue;
            entityDictionary[option->Type()] = ref;
            entityOrder.push_back(option->Type());
        }
        CreateItems();
        Show(type == OptionsGroupType::Game);
        break;
    }
    case M::OptionSet: {
        const OptionsGroupType group = Get<OptionsGroupType>(parameters, 0);
        // Empty addresses every group, so only a different, non-empty group is turned away.
        if (group != OptionsGroupType::Empty && group != type) break;
        for (const auto& [optionType, ref] : Get<OptionMap>(parameters, 0)) {
            IItemOption* item = Item(optionType);
            if (item && ref) item->SetOptionValue(ref->Value().current);
        }
        break;
    }
    case M::OptionRefresh:
        for (const auto& [optionType, ref] : entityDictionary)
            if (IOptionEntity* option = ref.Get()) option->SetIsChanged(false);
        break;
    case M::SetPage:
        if (Get<Page>(parameters, 0) != Page::Settings) break;
        // CreateItems skips types that already have a row, so the old rows must leave the map
        // first; the recorded options stay and supply the new ones.
        DestroyItems();
        CreateItems();
        break;
    default:
        break;
    }
}

std::vector<IOptionEntity*> SettingGroup::Entities() const {
    std::vector<IOptionEntity*> out;
    for (OptionType optionType : entityOrder) {
        const auto found = entityDictionary.find(optionType);
        if (IOptionEntity* option = found == entityDictionary.end() ? nullptr : found->second.Get()) out.push_back(option);
    }
    return out;
}

IItemOption* SettingGroup::Item(OptionType optionType) const {
    const auto found = itemsDictionary.find(optionType);
    return found == itemsDictionary.end() ? nullptr : found->second.Get();
}

void SettingGroup::CreateItems() {
    Engine::SceneObject* container = itemContainer.Get();
    if (!container) return;
    int index = 0;
    for (IOptionEntity* option : Entities()) {
        // An option of type None names no setting: there is nothing for a row to edit.
        if (option->Type() == OptionType::None) continue;
        if (!Item(option->Type())) {
            auto* item = ExtensionMethods::Create<IItemOption>(
                option->ItemType(), container,
                {index, option->ID(), option->Name(), option->Icon(), option->Title(), option});
            if (item) itemsDictionary[option->Type()] = Engine::Ref<IItemOption>(item);
        }
        // The index also advances past an option whose row already exists, so positions stay
        // stable: of three options whose second is None, the others get 0 and 1, whether or not
        // the first needed a new row.
        ++index;
    }
    itemsInited = true;
}

void SettingGroup::DestroyItems() {
    for (const auto& [optionType, ref] : itemsDictionary) {
        IItemOption* item = ref.Get();
        if (!item) continue;
        // Out of the container's layout now; the object goes at the end of the frame.
        item->Active(false);
        item->DestroySelf();
    }
    itemsDictionary.clear();
}

} // namespace Qorv::UI
