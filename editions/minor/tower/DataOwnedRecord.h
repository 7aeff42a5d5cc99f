#pragma once

#include "data/player/Data.h"

#include <string>

namespace Qorv {

/// What the skin and season records share: the current flag (one record of a collection is the
/// one in use) and the stored bought flag. JSON keys after Data's: "current", "bought" (written
/// from Bought(), so a sold record always writes true).
class DataOwnedRecord : public Data {
public:
    DataOwnedRecord() = default;
    DataOwnedRecord(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

    bool Current() const { return current; }
    /// Sets the flag and announces it when it changes; nothing otherwise.
    void SetCurrent(bool value);
    /// The stored flag, or true for a record that the edition sells.
    virtual bool Bought();
    void SetBought(bool value) { bought = value; }
    /// The stored flag alone.
    bool BoughtFlag() const { return bought; }
    /// The designer record's gallery number (0 without one).
    virtual int GalleryId() = 0;

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

protected:
    /// The designer record is sold by the edition.
    virtual bool Sold() = 0;

    bool current = false;
    bool bought = false;
};

} // namespace Qorv
