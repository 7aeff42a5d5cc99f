#pragma once

#include "editions/followers/data/DataSelectableObject.h"
#include "editions/followers/data/ReferenceEffectMabbex.h"
#include "editions/followers/data/ReferenceUnitMabbex.h"

#include <string>

namespace Qorv::MABBEX {

/// The player's record of a skin or leader effect: whether its unlock congratulation was shown
/// and whether the player owns it (bought, or given as a reward).
/// JSON keys after the base's: "show", "bought".
class DataObjectMabbex : public DataSelectableObject {
public:
    DataObjectMabbex() = default;
    /// A new record. One whose designer record needs nothing (no quest to complete) is the
    /// player's from the start: it never becomes available, so it starts shown and the base page
    /// does not present it as new.
    DataObjectMabbex(std::string id, const IReference& reference);

    bool Show() const { return show; }
    bool Bought() const { return bought; }
    void SetShow(bool value);

    ReferenceObjectMabbex* Reference() override;
    /// The group of its designer record (None without one).
    MABBEX::ObjectGroup ObjectGroup();

    /// Pays the designer record's price; when it is paid the object is owned and becomes the one
    /// current object of its group. False when the payment fails.
    bool Buy(IPayer* payer);
    /// A reward hands the object over: owned and current in its group, as Buy.
    bool Reward(IPrice& price, IPayer* payer) override;
    /// Owned, or its requirement is met (an empty requirement is).
    bool Available(IPayer* payer);

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

protected:
    bool show = false;
    bool bought = false;

private:
    // Owned and current; the other records of its group in the payer's collection stop being current.
    void TakeOver(IPayer* payer);
};

/// A skin the player owns or may own (ReferenceType::Units).
class DataUnitMabbex : public DataObjectMabbex {
public:
    using DataObjectMabbex::DataObjectMabbex;
    ReferenceUnitMabbex* Reference() override;
};

/// A leader effect the player owns or may own (ReferenceType::Effects).
class DataEffectMabbex : public DataObjectMabbex {
public:
    using DataObjectMabbex::DataObjectMabbex;
    ReferenceEffectMabbex* Reference() override;
};

} // namespace Qorv::MABBEX
