/*
 * Holds one process-wide quit flag, raised by Quit and cleared by ResetQuit.
 */
#include "core/program/Application.h"

#include "engine/Log.h"

namespace Qorv::Application {

namespace {

bool& Requested() {
    static bool requested = false;
    return requested;
}

} // namespace

void Quit() {
    // Repeated requests log nothing until the flag is reset.
    if (!Requested()) Engine::Log::Info("[Application] quit requested");
    Requested() = true;
}

bool QuitRequested() { return Requested(); }

void ResetQuit() { Requested() = false; }

} // namespace Qorv::Application
