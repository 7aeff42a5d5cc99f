#pragma once

#include "data/settings/Clamper.h"
#include "data/reference/ReferenceCollection.h"
#include "data/settings/Setting.h"
#include "data/settings/SettingName.h"
#include "engine/Value.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// A designer set of named bounded values (the numbers of a unit, a weapon, a bonus, a grade) with
/// a fast lookup by name and set-wise arithmetic that combines a base set with bonus sets.
///
/// The set keeps and changes the very Clamper objects of its settings: the Clamper a lookup gives
/// is the setting's own, so changing it changes the set. Contact shares Clampers between sets; Clone
/// copies them. A set is not copied by assignment: use Clone().
/// Every change made through these functions counts as a designer change (Revisions); a value
/// written straight into a Clamper's fields does not.
/// Designer fields after the base's: "list" (the settings).
class Settings : public ReferenceCollection {
public:
    Settings() = default;
    /// Reads a collection dictionary {"items": [...], "type": n}.
    explicit Settings(const Engine::ValueDict* dictionary);
    /// Each element, a setting dictionary, becomes a setting appended in order; an element that is
    /// not a dictionary is logged and left out.
    explicit Settings(const Engine::ValueList& settings);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    ItemList Items() const override;
    /// The list becomes the given records that are settings; lookups are rebuilt at the next use.
    void Save(ItemList records) override;
    std::shared_ptr<IReference> CreateItem(const Engine::ValueDict* dictionary) override;

    /// The Clamper of the setting of that name (the first of that name in list order). A missing
    /// name gives a new Clamper(0) that is not stored: changes to it are lost.
    std::shared_ptr<Clamper> Item(SettingName name) const;
    /// As Set(name, value).
    void SetItem(SettingName name, std::shared_ptr<Clamper> value);
    /// An existing setting copies min, current and max from value; else a new setting holding value
    /// itself is appended.
    void Set(SettingName name, std::shared_ptr<Clamper> value);
    bool Contains(SettingName name) const;
    /// Number of settings in the list (a name may appear more than once).
    size_t Count() const { return list.size(); }
    /// Removes the setting of that name from the lookup and the list.
    void Remove(SettingName name);
    using ReferenceCollection::Remove;
    /// A new set with, in list order, each name and a copy of its Clamper.
    std::shared_ptr<Settings> Clone() const;

    /// For each setting of sets that exists here: its min, current and max are copied here.
    void Replace(const Settings& sets);
    /// For each setting of sets whose name is missing here: added, sharing that setting's Clamper.
    void Contact(const Settings& sets);
    /// For each setting of sets that exists here: this Clamper + that one.
    void Addition(const Settings& sets);
    /// For each setting of sets that exists here: this Clamper times that setting's current.
    void Multyply(const Settings& sets);
    /// Every setting's Clamper times koef.
    void Multyply(float koef);
    /// For each setting of delta that exists here: this Clamper's AdditionByPercent with that one.
    void AdditionByPercent(const Settings& delta);
    /// For each setting here whose name sets holds: current grows by max times the other's Percent,
    /// then is held at max or min; a Cage count is cut to a whole number.
    void Koef(const Settings& sets);

    /// For each setting in list order: its name, ": ", its Clamper's text, a line break.
    std::string ToString() const;

    /// The settings in list order.
    const std::vector<std::shared_ptr<Setting>>& List() const { return list; }

    void DeclareFields(Engine::FieldVisitor& v);

    // The operators change the left operand and give it back, as the designer formulas expect.
    Settings& operator+=(const Settings& sets) {
        Addition(sets);
        return *this;
    }
    /// For each setting of sets that exists here: this Clamper - that one.
    Settings& operator-=(const Settings& sets);
    Settings& operator*=(float k);
    Settings& operator/=(float k);

private:
    // Name to the first setting of that name, built from the list at first use.
    using NameMap = std::unordered_map<SettingName, std::shared_ptr<Setting>>;

    const NameMap& Dictionary() const;
    // The setting of that name, or nullptr; valid while the list is unchanged.
    Setting* Find(SettingName name) const;
    // Applies one Clamper operation to each setting here that other names, in other's list order.
    template <class Combine>
    void CombineEach(const Settings& other, Combine combine);
    // The list changed wholesale: the lookup and its cache slots start again.
    void ForgetLookups();

    std::vector<std::shared_ptr<Setting>> list;
    mutable std::optional<NameMap> dictionary;
    // Two cache slots in front of the lookup, taken by the first two different names found and then
    // kept. They hold the setting, not its Clamper, so that they always answer what the lookup would.
    mutable SettingName lastFirstName = SettingName::None;
    mutable std::shared_ptr<Setting> lastFirstValue;
    mutable SettingName lastSecondName = SettingName::None;
    mutable std::shared_ptr<Setting> lastSecondValue;
};

inline Settings& operator+(Settings& left, const Settings& right) { return left += right; }
inline Settings& operator-(Settings& left, const Settings& right) { return left -= right; }
inline Settings& operator*(Settings& left, float k) { return left *= k; }
inline Settings& operator/(Settings& left, float k) { return left /= k; }

} // namespace Qorv
