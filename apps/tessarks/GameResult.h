#pragma once

#include "apps/tessarks/GameExit.h"
#include "apps/tessarks/GameFigures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qorv {

/// What one run ended with.
struct GameResult {
    /// The process exit status (GameExit).
    int status = ExitOk;
    /// Frames stepped, those the profile needed to finish loading at quit included.
    int64_t frames = 0;
    /// Game seconds stepped.
    double gameSeconds = 0.0;
    int warnings = 0;
    int errors = 0;
    /// The player at quit, after the quit save.
    GameFigures figures;
    /// The summary for a person, one line each.
    std::vector<std::string> summary;
    /// Empty when everything was written; otherwise what was not, in one line.
    std::string notSaved;
};

} // namespace Qorv
