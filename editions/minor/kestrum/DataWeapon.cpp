/*
 * Tracks whether a rifle is owned and in use, and buys it at its designer price. Both ways of
 * paying, Buy and OnPay, end in SetBought, which stores the state before sending the change. The
 * constructor and the reader set the fields directly, without a send of their own.
 */
#include "editions/minor/kestrum/DataWeapon.h"

#include "core/files/JsonConversion.h"
#include "data/prices/IPrice.h"
#include "data/reference/ReferenceWeapon.h"
#include "engine/Log.h"

namespace Qorv::KESTRUM {

// A reference that is not a weapon leaves the record owned but not in use.
DataWeapon::DataWeapon(std::string id, const IReference& reference) : Data(std::move(id), reference), bought(true) {
    if (const auto* weapon = dynamic_cast<const ReferenceWeapon*>(&reference)) used = weapon->DefaultState();
}

// Sends even when the value is the same as before.
void DataWeapon::SetUse(bool value) {
    used = value;
    Send();
}

void DataWeapon::SetBought(bool value) {
    bought = value;
    Send();
}

bool DataWeapon::Buy(IPayer* payer) {
    ReferenceWeapon* weapon = Weapon();
    // A missing rifle and a missing price end alike: a logged error and false, with nothing paid.
    IPrice* price = weapon ? weapon->Price() : nullptr;
    if (!price) {
        Engine::Log::Error("Weapon '" + referenceId + "' has no price to buy it with", this);
        return false;
    }
    if (!price->Pay(payer, nullptr)) return false;
    SetBought(true);
    return true;
}

void DataWeapon::OnPay(bool result) {
    if (!result) return;
    SetBought(true);
}

// Gives nullptr when the designer record is missing or of another type, so callers test the
// result.
ReferenceWeapon* DataWeapon::Weapon() { return dynamic_cast<ReferenceWeapon*>(Reference()); }

Engine::ValueDict DataWeapon::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("bought", Engine::Value(bought));
    dictionary.Set("used", Engine::Value(used));
    return dictionary;
}

void DataWeapon::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // A missing key reads as false without a line: older files knew neither.
    bought = dictionary->Find("bought") && ExtensionsBase::Extract<bool>(dictionary, "bought");
    used = dictionary->Find("used") && ExtensionsBase::Extract<bool>(dictionary, "used");
}

} // namespace Qorv::KESTRUM
