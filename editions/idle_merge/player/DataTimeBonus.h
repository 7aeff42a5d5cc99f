#pragma once

#include "data/settings/Clamper.h"
#include "data/player/Data.h"
#include "editions/idle_merge/reference/ReferenceTimeBonus.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Qorv {

class IPayer;
class IPrice;

/// The player's state of a timed boost (ReferenceType::TimeBonuses): the clock time it ends at.
/// Nothing ends a boost actively: it is active while EndTS is ahead of the clock, and its bonus
/// reads 0 once that time has passed. JSON key after the base's: "endTS" (a number).
class DataTimeBonus : public Data {
public:
    using Callback = std::function<void(bool)>;

    DataTimeBonus() = default;
    DataTimeBonus(std::string id, const IReference& reference);

    /// Clock seconds when the boost ends; 0 for a boost never activated.
    double EndTS() const { return endTS; }
    /// Sets the end, not announced (a new revision).
    void SetEndTS(double value) {
        endTS = value;
        Revise();
    }
    /// Seconds left (negative once the boost is over) as current, min 0 and max Duration.max;
    /// current is worked out anew at every read.
    Clamper& Left() const;

    /// The boost's designer record, cached while its id matches.
    ReferenceTimeBonus* Reference() override;
    /// While the boost runs, the current value of that setting of the designer record (0 when it
    /// has none); 0 once the boost is over.
    float GetBonus(SettingName name) const override;
    /// A running boost keeps its bonus back through time and on until EndTS; one that is over
    /// stays over from now on (an earlier time may fall inside it).
    ClockSpan BonusSpan(double now) const override;
    /// Logs "{0} activate!" and moves the end by Duration.current, but never past Duration.max
    /// seconds from now; announced. False (nothing changes) without the designer record.
    bool Activate();
    /// Keeps the callback. With ads: pays the video price and gives its result (whether the video
    /// started); the boost and the callback follow in OnPay when the video reports back. Without
    /// ads: pays the price and activates; false when it cannot be paid.
    bool Buy(IPayer* payer, bool ads, Callback callback);
    /// The video's answer: a watched video activates the boost; the kept callback then hears the
    /// result.
    void OnPay(bool result);
    /// A reward of this boost activates it.
    bool Reward(IPrice& price, IPayer* payer) override;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    ReferenceTimeBonus* FindReference() const;

    // The caller's callback of the pending video buy; not saved.
    Callback callback;
    double endTS = 0.0;
    // Not saved: worked out at each read.
    mutable Clamper left{0.0f, 0.0f, 0.0f};
    mutable Engine::Ref<ReferenceTimeBonus> referenceTimeBonus;
};

} // namespace Qorv
