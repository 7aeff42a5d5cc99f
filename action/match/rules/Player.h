/*
 * A value record of one player's match figures, filled by the constructor and then read through
 * getters; without setters, a changed figure means building a new Player.
 */
#pragma once

#include <string>
#include <utility>

namespace Qorv {

/// A player as the match vocabulary lists it (no user in this program yet).
class Player {
public:
    // Several neighbouring arguments are ints, so swapped values compile without complaint.
    Player(std::string login, int rank, int frags, int deaths, bool local, int team, int credits, float ping, int respawns)
        : ping(ping), login(std::move(login)), rank(rank), frags(frags), deaths(deaths), local(local), team(team),
          credits(credits), respawns(respawns) {}

    float Ping() const { return ping; }
    const std::string& Login() const { return login; }
    int Rank() const { return rank; }
    int Frags() const { return frags; }
    int Deaths() const { return deaths; }
    bool Local() const { return local; }
    int Team() const { return team; }
    int Credits() const { return credits; }
    int Respawns() const { return respawns; }

private:
    // Members are initialised in this declared order, so ping comes first although it is the
    // eighth argument.
    float ping;
    std::string login;
    int rank;
    int frags;
    int deaths;
    bool local;
    int team;
    int credits;
    int respawns;
};

} // namespace Qorv
