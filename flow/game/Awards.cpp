/*
 * Turns the statistics of a finished battle into experience and credits. Reaction receives a
 * Result, passes the table of a calculated one through Pay and sends it on to this service's own
 * subscribers. Pay matches each statistic with its designer row, sums the products, credits the
 * profile once and appends the two sums as extra lines. The sums are kept in the object, so a
 * repeated result shows the same lines without a second payment.
 */
#include "flow/game/Awards.h"
#include "flow/game/AwardParameter.h"

#include "core/types/BattleResult.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ResultContext.h"
#include "data/profile/IProfile.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qorv {

namespace {

int32_t Clamped(int64_t value) {
    // The bounds saturate instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The statistic's value truncated toward zero, kept inside the 32-bit range (a NaN counts 0).
int64_t Units(const StatisticItem& item) {
    // Infinities count 0 like a NaN. The clamp comes before the cast because converting a double
    // outside the target range is undefined. So 3.9 gives 3, -3.9 gives -3 and 5e9 gives
    // 2,147,483,647.
    const double v = item.Value();
    if (!std::isfinite(v)) return 0;
    return static_cast<int64_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

} // namespace

std::string Awards::Description() const { return "[Awards] " + (Owner() ? Owner()->Name() : std::string()); }

void Awards::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void Awards::OnCreated() {
    SceneBehaviourBase::OnCreated();
    SaveInstance();
}

void Awards::OnStarted() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::Statistics)) {
        Engine::Log::Error(Description() + ": no statistics service; no result will be paid", this);
        return;
    }
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Statistics, this);
}

// This runs even when OnStarted returned early without subscribing. The service leaves the
// statistics and the registry before the base tears down.
void Awards::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Statistics, this);
    UnregisterInstance();
    SceneBehaviourBase::OnDestroyed();
}

const std::map<StatisticParameter, AwardParameter>& Awards::Rows() {
    if (rowsRead) return awardsDictionary;
    // A flag, not the emptiness of the map, marks the rows as read: a table with no used rows is
    // not scanned again, and duplicate errors are logged once. Changes to awards after the first
    // call have no effect.
    rowsRead = true;
    for (const AwardParameter& row : awards) {
        if (row.parameterType == StatisticParameter::None) continue;
        // emplace leaves an existing key untouched, which is what makes the first row win.
        if (!awardsDictionary.emplace(row.parameterType, row).second)
            Engine::Log::Error(Description() + ": a second row for " + ToString(row.parameterType) +
                                   " is ignored (the first one counts)",
                               this);
    }
    return awardsDictionary;
}

std::pair<int32_t, int32_t> Awards::Pay(std::vector<StatisticItem>& items) {
    if (!paidOnce) {
        int64_t experience = 0;
        int64_t credits = 0;
        const auto& rows = Rows();
        for (const StatisticItem& item : items) {
            auto row = rows.find(item.parameter);
            if (row == rows.end()) continue;
            // A row of 10 experience and 5 credits with a value of 3.9 adds 3 units: 30 experience
            // and 15 credits. A statistic listed twice adds twice, and one without a row adds
            // nothing.
            const int64_t v = Units(item);
            experience += int64_t{row->second.experience} * v;
            credits += int64_t{row->second.credits} * v;
        }
        paid = {Clamped(experience), Clamped(credits)};
        // Set before the profile is looked up, so a missing profile is reported once and the
        // payment is not tried again on later results.
        paidOnce = true;
        auto* profile = ExtensionsBase::Exists(Qorv::StaticType::Profile)
                            ? ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile)
                            : nullptr;
        if (profile) {
            profile->AddExpa(paid.first);
            // The addition is done in 64 bits, so a balance near the top stops at the limit
            // instead of wrapping to a negative number.
            profile->SetCredits(Clamped(int64_t{profile->Credits()} + paid.second));
        } else {
            Engine::Log::Error(Description() + ": no profile to pay the awards to", this);
        }
    }
    // The lines are appended on each call, also when nothing is paid, so the caller must pass a
    // table that lacks them. A float holds whole numbers exactly only up to 16,777,216; a larger
    // sum may show rounded, while the profile gets the exact integer.
    items.emplace_back(StatisticParameter::Experience, static_cast<float>(paid.first));
    items.emplace_back(StatisticParameter::Credits, static_cast<float>(paid.second));
    return paid;
}

void Awards::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Result) return;
    using ExtensionMethods::Get;
    // The table is copied, so the lines Pay appends do not reach the incoming message's own list.
    std::vector<StatisticItem> items = Get<std::vector<StatisticItem>>(parameters, 0);
    const bool calculated = Get<bool>(parameters, 0);
    const BattleResult result = Get<BattleResult>(parameters, 0);
    const ResultContext context = Get<ResultContext>(parameters, 0);
    if (calculated) Pay(items);
    Event(Qorv::Message::Result, MessageParameters(calculated, result, std::move(items), context));
}

} // namespace Qorv
