#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// What the player has, as the headless summary shows it: read from the running services.
struct GameFigures {
    /// A profile service was running.
    bool profile = false;
    /// The profile finished its start-up load.
    bool loaded = false;
    /// No saved player data was there when the run began.
    bool newPlayer = true;
    /// The shipped edition's designer data ran (not another edition's scene): the figures below,
    /// from gold to the tutorial, are read and shown only then.
    bool shippedEdition = true;
    double gold = 0.0;
    /// Income per second of the sailing ships.
    double incomePerSecond = 0.0;
    /// Board slots, and the ships on them by level (closed boxes included).
    size_t slots = 0;
    std::map<int64_t, int> shipsByLevel;
    /// Ships still in their closed box.
    int boxes = 0;
    /// Ships sailing, and the lanes of the track.
    int sailing = 0;
    int64_t lanes = 0;
    /// Rank level from 1; 0 when there are no ranks.
    int64_t rank = 0;
    double experience = 0.0;
    /// Experience at which the next rank begins; none at the last rank.
    std::optional<double> nextRankAt;
    /// The main tutorial: the step the player is at (from 0) and the number of steps.
    int64_t tutorialStep = 0;
    int64_t tutorialSteps = 0;
    /// Where the player's files and the stored settings are.
    std::string dataFolder;
};

/// The figures of the running services. newPlayer and shippedEdition are left as given: only the
/// program knows what was on disk before the run and which edition's data it loaded.
GameFigures ReadGameFigures(bool newPlayer, bool shippedEdition = true);
/// A count with its noun: "1 ship", "2 ships".
std::string Plural(int64_t count, const char* one, const char* many);
/// A few lines for a person: the profile, (the shipped edition's) gold and income, ships, rank and
/// tutorial, the data folder.
std::vector<std::string> DescribeGameFigures(const GameFigures& figures);

} // namespace Qorv
