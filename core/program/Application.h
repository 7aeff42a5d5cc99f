#pragma once

namespace Qorv::Application {

/// Asks the program to quit: it stops before its next frame and quits as it does on SIGTERM,
/// saving first. Services call it (the exit confirmation); the program polls QuitRequested.
void Quit();
/// True once Quit was called and until ResetQuit.
bool QuitRequested();
/// Forgets an earlier Quit: a new run (or test) starts without one.
void ResetQuit();

} // namespace Qorv::Application
