#pragma once

#include "data/player/Data.h"

#include <string>

namespace Qorv {

class IPayer;
class ReferenceWeapon;

namespace KESTRUM {

/// The player's state of one rifle (ReferenceType::Weapons): owned, and in use. A record made for
/// a designer rifle starts owned, in use when the rifle's defaultState says so. JSON keys after the
/// base's: "bought", "used" (missing ones read as false).
class DataWeapon : public Data {
public:
    DataWeapon() = default;
    DataWeapon(std::string id, const IReference& reference);

    bool Bought() const { return bought; }
    bool Used() const { return used; }
    /// Sets the use, then reports the change.
    void SetUse(bool value);
    /// Sets the ownership, then reports the change.
    void SetBought(bool value);
    /// Pays the rifle's price through the payer; when it is paid the rifle is owned (the change
    /// reported) and true comes back; otherwise nothing changes.
    bool Buy(IPayer* payer);
    /// The price's outcome: a payment that went through makes the rifle owned; one that failed
    /// changes nothing.
    void OnPay(bool result);

    /// The designer rifle, or nullptr.
    ReferenceWeapon* Weapon();

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool bought = false;
    bool used = false;
};

} // namespace KESTRUM
} // namespace Qorv
