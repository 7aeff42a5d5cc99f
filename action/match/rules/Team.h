#pragma once

#include "action/match/rules/Player.h"

#include <string>
#include <utility>
#include <vector>

namespace Qorv {

/// A team as the match vocabulary lists it (no user in this program yet).
class Team {
public:
    Team(int id, std::string name, std::string icon, int score, std::vector<Player> players)
        : id(id), name(std::move(name)), icon(std::move(icon)), score(score), players(std::move(players)) {}

    int ID() const { return id; }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    const std::vector<Player>& Players() const { return players; }
    void SetPlayers(std::vector<Player> value) { players = std::move(value); }

private:
    int id;
    std::string name;
    std::string icon;
    int score;
    std::vector<Player> players;
};

} // namespace Qorv
