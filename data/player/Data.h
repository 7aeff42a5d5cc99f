#pragma once

#include "core/files/ReferenceType.h"
#include "data/ClockSpan.h"
#include "data/player/IData.h"
#include "data/reference/IReference.h"
#include "data/Revisions.h"
#include "data/settings/SettingName.h"
#include "engine/Callbacks.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qorv {

class IPayer;
class IPrice;

/// A player record: the player's state of one designer record (same kind, named by the designer
/// record's id). Owned by its collection, which hears every change through OnChangedItem.
/// JSON keys: "id", "refId", "type", then the keys of the record's class.
class Data : public Engine::Object, public IData {
public:
    /// Raised whenever the record changes; the owning collection listens here.
    Engine::Callbacks<> OnChangedItem;
    /// Set by a designer-record lookup in debug mode; nothing reads it and it is not saved.
    bool DebugEnabled = false;

    /// The dictionary form is MakeData<T>(dictionary): construct, then Deserealize.
    Data() = default;
    /// A record of the designer record: its id and kind; the record's own id is given.
    Data(std::string id, const IReference& reference);
    /// A record gone counts as a change: figures kept from it are worked out anew.
    ~Data() override { Revisions::Change(); }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    const std::string& Id() const { return id; }
    void SetId(std::string value) {
        id = std::move(value);
        Revise();
    }
    const std::string& ReferenceId() const { return referenceId; }
    void SetReferenceId(std::string value) {
        referenceId = std::move(value);
        Revise();
    }
    Qorv::ReferenceType Type() const { return referenceType; }
    void SetType(Qorv::ReferenceType value) {
        referenceType = value;
        Revise();
    }

    /// The number of the record's last change (Revisions::Changes when it was made): every change
    /// of its fields gives it a new one, and no other record shares it. A figure worked out from
    /// the record is still right while the record's revision is the one it noted.
    uint64_t Revision() const { return revision; }
    /// Gives the record a new revision without announcing a change: for the setters whose change
    /// is not saved at once. Send does this too.
    void Revise() { revision = Revisions::Change(); }

    virtual double AmountValue() const { return 0.0; }
    virtual float GetBonus(SettingName name) const;
    /// The clock span around now in which GetBonus gives what it gives at now: all time for a
    /// bonus that does not follow the clock.
    virtual ClockSpan BonusSpan(double now) const {
        (void)now;
        return {};
    }
    /// Score for leaderboards; the base neither saves nor changes it.
    virtual double Score() const { return score; }
    virtual void SetScore(double value) {
        score = value;
        Revise();
    }
    /// The count that progressive prices depend on.
    virtual int64_t PriceDependenceValue() const { return 0; }
    /// The designer record: the cached one while its id still matches, else looked up in the
    /// designer collection of the record's kind (logged when missing).
    virtual IReference* Reference();
    virtual Engine::ValueDict Serialize() const;
    virtual void Deserealize(const Engine::ValueDict* dictionary);
    /// Whether the price can be paid from this record.
    virtual bool CheckPay(IPrice& price, IPayer* payer);
    /// Takes the price from this record; whether it did its part.
    virtual bool Pay(IPrice& price, IPayer* payer);
    /// Gives the price (a reward) to this record; whether it did its part.
    virtual bool Reward(IPrice& price, IPayer* payer);

    /// A new revision, then raises OnChangedItem.
    void Send() {
        Revise();
        OnChangedItem.Invoke();
    }

protected:
    std::string id;
    std::string referenceId;
    Qorv::ReferenceType referenceType = ReferenceType::None;
    // Cache of the designer record; not saved.
    Engine::Ref<IReference> reference;
    double score = 0.0;

private:
    uint64_t revision = Revisions::Change();
};

/// The dictionary form of a player record: construct, then the Deserealize of the class.
template <class T>
std::unique_ptr<T> MakeData(const Engine::ValueDict& dictionary) {
    auto record = std::make_unique<T>();
    record->Deserealize(&dictionary);
    return record;
}

/// a + b held at the ends of the 64-bit range instead of overflowing: counters read from a file may
/// already stand at the limit.
int64_t SaturatingAdd(int64_t a, int64_t b);

/// A double truncated toward zero into a 64-bit integer; NaN gives 0 and numbers beyond the range
/// give its ends (a plain cast is undefined there).
int64_t TruncateToLong(double value);

} // namespace Qorv
