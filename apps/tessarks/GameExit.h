#pragma once

namespace Qorv {

/// Exit statuses of the program.
enum GameExit : int {
    /// The run ended and everything was saved.
    ExitOk = 0,
    /// The data folder or the start scene could not be used, or something could not be saved.
    ExitFailed = 1,
    /// A bad command line.
    ExitUsage = 2,
};

} // namespace Qorv
