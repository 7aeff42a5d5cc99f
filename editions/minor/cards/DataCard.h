#pragma once

#include "data/player/Data.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The player's card: face up or not, and where it lies in the current game. Only "isOpen" is
/// saved (JSON keys after the base's); the rest is run-time state that starts false or 0. Color is
/// true for a card whose designer record's suit is below 2, taken when the record is made or read.
class DataCard : public Data {
public:
    DataCard() = default;
    DataCard(std::string id, const IReference& reference);

    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool value) { isOpen = value; }
    bool InHouse() const { return inHouse; }
    void SetInHouse(bool value) { inHouse = value; }
    bool InDeck() const { return inDeck; }
    void SetInDeck(bool value) { inDeck = value; }
    bool IsOnTop() const { return isOnTop; }
    void SetIsOnTop(bool value) { isOnTop = value; }
    int32_t NumberInColmn() const { return numberInColmn; }
    void SetNumberInColmn(int32_t value) { numberInColmn = value; }
    bool Color() const { return color; }

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    bool isOpen = false;
    bool inHouse = false;
    bool inDeck = false;
    bool isOnTop = false;
    int32_t numberInColmn = 0;
    bool color = false;
};

} // namespace Qorv
