#pragma once

#include "core/program/CurrentTime.h"
#include "data/ClockSpan.h"
#include "data/Revisions.h"
#include "data/settings/SettingName.h"
#include "editions/idle_merge/player/DataBonusInfo.h"
#include "engine/Callbacks.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Qorv {

class Data;

/// The multiplier of one setting name: the product of (1 + bonus) over its factors, 1 without any.
/// Set up in the scene as part of the summary service. Designer fields: "settingName", "bonuses".
class DataBonusSummary : public Engine::Object {
public:
    /// Raised when a factor's player record changes.
    Engine::Callbacks<> OnChanged;

    DataBonusSummary() = default;
    explicit DataBonusSummary(Qorv::SettingName settingName) : settingName(settingName) {}
    // The factors' callbacks name this object: a copy would not be listed there.
    DataBonusSummary(const DataBonusSummary&) = delete;
    DataBonusSummary& operator=(const DataBonusSummary&) = delete;
    /// A summary gone counts as a change (Revisions): figures kept from it are worked out anew.
    ~DataBonusSummary() override;

    /// The product over the factors of (1 + the factor's bonus for SettingName). The product is
    /// kept: it is worked out anew only when a factor's record has a new revision or another
    /// record stands in its place, designer data changed, or the clock left the span in which
    /// the boosts among the factors hold their bonus.
    float Bonus() {
        // Nothing changed anywhere and the boosts hold: the kept product, without a look at them.
        if (kept.changes == Revisions::Changes() && kept.span.Holds(ExtensionsBase::CurrentTime())) return kept.product;
        return Refresh();
    }
    /// The number of the product's last working out (a Revisions count, shared with nothing
    /// else): a figure kept from the product is right while this reads the same. Read after Bonus.
    uint64_t Revision() const { return kept.revision; }
    /// Whether the product is kept: every factor's record was there at the last Bonus. A product
    /// with a factor missing is worked out at every read, as the record may come at any time.
    bool Kept() const { return kept.valid; }
    /// The clock span in which the kept product holds (read after Bonus).
    const ClockSpan& Span() const { return kept.span; }
    Qorv::SettingName SettingName() const { return settingName; }
    /// Inits every factor and relays their change notices to OnChanged; a second call does nothing.
    void Init();
    /// Raises OnChanged.
    void OnChangedChild() { OnChanged.Invoke(); }

    /// The factors, in designer order.
    const std::vector<std::shared_ptr<DataBonusInfo>>& Bonuses() const { return bonuses; }
    /// Adds a factor (tools and tests build summaries in code); listened to at once after Init.
    void AddBonus(std::shared_ptr<DataBonusInfo> bonus);

    void DeclareFields(Engine::FieldVisitor& v);

private:
    // No Revisions count is this: a product never kept is never taken for a kept one.
    static constexpr uint64_t Never = UINT64_MAX;
    // The record a factor read and its revision then.
    struct Seen {
        const Qorv::Data* record = nullptr;
        uint64_t revision = 0;
    };
    // The product and what it was worked out from.
    struct KeptProduct {
        float product = 1.0f;
        bool valid = false;
        uint64_t changes = Never;
        uint64_t designer = 0;
        uint64_t revision = 0;
        ClockSpan span;
        // One for each factor in order (the empty entries left out).
        std::vector<Seen> factors;
    };

    // The kept product when it still holds (noting the count it was checked under), else the
    // product worked out anew.
    float Refresh();
    bool StillHolds(double now);
    // The factors changed: the product is worked out at the next read.
    void Forget();
    void Listen(DataBonusInfo& bonus);
    void Unlisten();

    Qorv::SettingName settingName = Qorv::SettingName::Earning;
    std::vector<std::shared_ptr<DataBonusInfo>> bonuses;
    // Not designer data: the factor each relay was added to; a relay leaves it when it goes.
    struct Relay {
        Engine::Ref<DataBonusInfo> bonus;
        Engine::Connection changes;
    };
    std::vector<Relay> relays;
    bool inited = false;
    KeptProduct kept;
};

} // namespace Qorv
