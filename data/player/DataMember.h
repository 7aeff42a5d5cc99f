#pragma once

#include "data/player/Data.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// One player of a leaderboard as the leaderboard logic fills it. Kept in memory only.
/// JSON keys after the base's: "nick", "score" (double), "isMe", "place" (integer), "isDead";
/// "id" holds the player id, written over the record id and read into both.
class DataMember : public Data {
public:
    DataMember() = default;
    DataMember(std::string id, const IReference& reference);

    int64_t Place() const { return place; }
    void SetPlace(int64_t value) { place = value; }
    const std::string& PlayerId() const { return playerId; }
    void SetPlayerId(std::string value) { playerId = std::move(value); }
    const std::string& Nick() const { return nick; }
    void SetNick(std::string value) { nick = std::move(value); }
    /// The member of the leaderboard that is the player.
    bool IsMe() const { return isMe; }
    void SetIsMe(bool value) { isMe = value; }
    bool IsDead() const { return isDead; }
    void SetIsDead(bool value) { isDead = value; }

    double Score() const override { return memberScore; }
    void SetScore(double value) override { memberScore = value; }
    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    int64_t place = 0;
    std::string playerId;
    std::string nick;
    double memberScore = 0.0;
    bool isMe = false;
    bool isDead = false;
};

} // namespace Qorv
