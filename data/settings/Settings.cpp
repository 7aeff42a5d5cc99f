/*
 * Keeps settings in an ordered list and finds them by name through two cache slots and a map built
 * from the list at the first lookup. Set writes into the Clamper an existing setting already
 * holds, or appends a new setting. Replace, Addition, subtraction and multiplication by another
 * set go through CombineEach, which changes Clampers in place and then calls Set so that the
 * change is counted in Revisions. Code that replaces the list directly must call ForgetLookups, or
 * searches by name keep answering the old settings.
 */
#include "data/settings/Settings.h"

#include "data/reference/DesignerPointer.h"
#include "data/Revisions.h"
#include "engine/Fields.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Qorv {

Settings::Settings(const Engine::ValueDict* dictionary) { Deserealize(dictionary); }

Settings::Settings(const Engine::ValueList& settings) {
    list.reserve(settings.size());
    for (size_t i = 0; i < settings.size(); ++i) {
        const Engine::ValueDict* element = settings[i].AsDict();
        if (!element) {
            Engine::Log::Error("Setting " + std::to_string(i) + " of the list is not a dictionary: it is " +
                               Engine::ToString(settings[i].Kind()));
            continue;
        }
        list.push_back(MakeReference<Setting>(element));
    }
}

ReferenceCollection::ItemList Settings::Items() const { return ItemList(list.begin(), list.end()); }

// The cast gives null for a record that is null or not a Setting, and such records are dropped.
// The records are this call's own list, so the result of Items() can be passed back although list
// is cleared first.
void Settings::Save(ItemList records) {
    list.clear();
    list.reserve(records.size());
    for (auto& record : records)
        if (auto setting = std::dynamic_pointer_cast<Setting>(record)) list.push_back(std::move(setting));
    ForgetLookups();
}

std::shared_ptr<IReference> Settings::CreateItem(const Engine::ValueDict* dictionary) {
    return MakeReference<Setting>(dictionary);
}

const Settings::NameMap& Settings::Dictionary() const {
    if (!dictionary) {
        NameMap map;
        // The first setting of each name wins.
        for (const auto& setting : list) map.emplace(setting->settingName, setting);
        dictionary = std::move(map);
    }
    return *dictionary;
}

Setting* Settings::Find(SettingName name) const {
    // An empty slot also carries the name None, so the pointer test lets a search for None go on
    // to the map.
    if (name == lastFirstName && lastFirstValue) return lastFirstValue.get();
    if (name == lastSecondName && lastSecondValue) return lastSecondValue.get();
    const NameMap& map = Dictionary();
    auto found = map.find(name);
    if (found == map.end()) return nullptr;
    // Only a name that was found takes a slot. After searches for Damage, HP and Speed the slots
    // hold Damage and HP, and Speed goes to the map each time.
    if (lastFirstName == SettingName::None) {
        lastFirstName = name;
        lastFirstValue = found->second;
    } else if (lastSecondName == SettingName::None) {
        lastSecondName = name;
        lastSecondValue = found->second;
    }
    return found->second.get();
}

std::shared_ptr<Clamper> Settings::Item(SettingName name) const {
    if (Setting* setting = Find(name)) return setting->value;
    return std::make_shared<Clamper>(0.0f);
}

void Settings::SetItem(SettingName name, std::shared_ptr<Clamper> value) { Set(name, std::move(value)); }

void Settings::Set(SettingName name, std::shared_ptr<Clamper> value) {
    if (!value) {
        Engine::Log::Error("Settings: no value given for '" + Qorv::ToString(name) + "'");
        return;
    }
    if (Setting* setting = Find(name)) {
        // Copying into the held Clamper keeps pointers given out earlier by Item tied to this set;
        // swapping the pointer would leave them on an old object.
        setting->value->Set(*value);
        Revisions::DesignerChange();
        return;
    }
    auto setting = std::make_shared<Setting>(name, std::move(value));
    Dictionary();
    dictionary->emplace(name, setting);
    list.push_back(std::move(setting));
    ResetCaches();
}

bool Settings::Contains(SettingName name) const { return Dictionary().count(name) != 0; }

void Settings::Remove(SettingName name) {
    const NameMap& map = Dictionary();
    auto found = map.find(name);
    if (found == map.end()) return;
    // A shared copy, because the erase below destroys the map entry while the setting is still
    // needed to find its place in the list.
    const std::shared_ptr<Setting> setting = found->second;
    dictionary->erase(name);
    if (auto at = std::find(list.begin(), list.end(), setting); at != list.end()) list.erase(at);
    // A slot left on the removed setting would keep answering it, and a setting of the same name
    // added later would never be seen.
    if (lastFirstName == name) {
        lastFirstName = SettingName::None;
        lastFirstValue.reset();
    }
    if (lastSecondName == name) {
        lastSecondName = SettingName::None;
        lastSecondValue.reset();
    }
    ResetCaches();
}

std::shared_ptr<Settings> Settings::Clone() const {
    auto clone = std::make_shared<Settings>();
    for (const auto& setting : list) clone->Set(setting->settingName, std::make_shared<Clamper>(setting->value->Clone()));
    return clone;
}

template <class Combine>
void Settings::CombineEach(const Settings& other, Combine combine) {
    // A copy of the other's list: the other set may be this one.
    const std::vector<std::shared_ptr<Setting>> others = other.list;
    for (const auto& setting : others) {
        // Without this test Item would give a temporary zero Clamper and Set would append it as a
        // new setting.
        if (!Contains(setting->settingName)) continue;
        std::shared_ptr<Clamper> mine = Item(setting->settingName);
        combine(*mine, *setting->value);
        // The Clamper is already the stored one, so Set copies it onto itself; what the call adds
        // is the count in Revisions.
        Set(setting->settingName, mine);
    }
}

void Settings::Replace(const Settings& sets) {
    CombineEach(sets, [](Clamper& mine, const Clamper& theirs) { mine.Set(theirs); });
}

void Settings::Contact(const Settings& sets) {
    const std::vector<std::shared_ptr<Setting>> others = sets.list;
    // The Clamper is shared, so doubling this set later also turns 0, 5, 10 into 0, 10, 20 in the
    // other one. A name repeated in sets is added once, with its first Clamper.
    for (const auto& setting : others)
        if (!Contains(setting->settingName)) Set(setting->settingName, setting->value);
}

void Settings::Addition(const Settings& sets) {
    CombineEach(sets, [](Clamper& mine, const Clamper& theirs) { mine += theirs; });
}

Settings& Settings::operator-=(const Settings& sets) {
    CombineEach(sets, [](Clamper& mine, const Clamper& theirs) { mine -= theirs; });
    return *this;
}

void Settings::Multyply(const Settings& sets) {
    // With 0, 10, 20 here and a current of 2 there the result is 0, 20, 40. The factor is passed
    // by value, so a set multiplied by itself uses the current from before the change.
    CombineEach(sets, [](Clamper& mine, const Clamper& theirs) { mine *= theirs.current; });
}

void Settings::Multyply(float koef) {
    for (const auto& setting : list) *setting->value *= koef;
    Revisions::DesignerChange();
}

Settings& Settings::operator*=(float k) {
    Multyply(k);
    return *this;
}

Settings& Settings::operator/=(float k) {
    for (const auto& setting : list) *setting->value /= k;
    Revisions::DesignerChange();
    return *this;
}

void Settings::AdditionByPercent(const Settings& delta) {
    const std::vector<std::shared_ptr<Setting>> others = delta.list;
    for (const auto& setting : others)
        if (Contains(setting->settingName)) Item(setting->settingName)->AdditionByPercent(*setting->value);
    // The Clampers were changed without Set, so the change is counted here, once for the whole
    // call.
    Revisions::DesignerChange();
}

void Settings::Koef(const Settings& sets) {
    for (const auto& setting : list) {
        if (!sets.Contains(setting->settingName)) continue;
        const std::shared_ptr<Clamper> other = sets.Item(setting->settingName);
        Clamper& s = *setting->value;
        // With current 50 and max 200 here and 0, 1, 4 there, Percent is 0.25 and current becomes
        // 100. The minimum is tested after the maximum, so min wins when it is above max.
        s.current = s.current + s.max * other->Percent();
        if (s.Peaked()) s.Refresh();
        if (s.Minimum()) s.Reset();
        // Cage counts whole things.
        if (setting->settingName == SettingName::Cage) s.current = std::trunc(s.current);
    }
    Revisions::DesignerChange();
}

std::string Settings::ToString() const {
    std::string text;
    for (const auto& setting : list) text += Qorv::ToString(setting->settingName) + ": " + setting->value->ToString() + "\n";
    return text;
}

void Settings::ForgetLookups() {
    dictionary.reset();
    lastFirstName = SettingName::None;
    lastFirstValue.reset();
    lastSecondName = SettingName::None;
    lastSecondValue.reset();
    ResetCaches();
}

void Settings::DeclareFields(Engine::FieldVisitor& v) {
    ReferenceCollection::DeclareFields(v);
    DeclareListField(v, "list", list);
    // Reading fills list without Save or Set, so the map and slots may still hold earlier
    // settings; writing leaves the list as it was and they are kept.
    if (v.IsReading()) ForgetLookups();
}

} // namespace Qorv
