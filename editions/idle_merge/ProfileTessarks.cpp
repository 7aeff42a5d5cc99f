/*
 * Lists the edition's saved collections in load order, and writes the whole profile as one
 * dictionary in a different key order.
 */
#include "editions/idle_merge/ProfileTessarks.h"

#include <string>

namespace Qorv {

// The entries point at this object's own members, so the list must not outlive the profile.
std::vector<ProfileBase::Entry> ProfileTessarks::EditionCollections() {
    return {{"timeBonuses", &timeBonuses},
            {"units", &units},
            {"slots", &slots},
            {"permanentBonuses", &permanentBonuses},
            {"randomBonuses", &randomBonuses},
            {"actions", &actions},
            {"timeWarps", &timeWarps},
            {"roulettes", &roulettes},
            {"tops", &tops},
            {"quests", &quests},
            {"tutorials", &tutorials},
            {"features", &features},
            {"rewardsCounter", &rewardsCounter}};
}

Engine::ValueDict ProfileTessarks::Serialize() {
    // The base writes every collection in load order; the whole-profile file lists the edition's
    // keys in an order of its own.
    Engine::ValueDict all = ProfileBase::Serialize();
    Engine::ValueDict ordered;
    // A key missing from this list is dropped even though the base wrote it, so a new collection
    // needs its key here too. "timeBonuses" loads first of the edition's keys but is written
    // fourth.
    for (const char* key : {"resources", "strings", "bools", "longs", "slots", "units", "permanentBonuses",
                            "timeBonuses", "randomBonuses", "actions", "timeWarps", "roulettes", "quests", "tops",
                            "tutorials", "features", "rewardsCounter"})
        if (const Engine::Value* value = all.Find(key)) ordered.Set(key, *value);
    return ordered;
}

} // namespace Qorv
