#include "engine/platform/DeviceMemory.h"

#include <SDL.h>

#include <algorithm>

namespace Engine::Platform {

namespace {
int standIn = -1;
} // namespace

int SystemMemoryMB() {
    if (standIn >= 0) return standIn;
    // SDL reads it from the system without being initialised.
    return std::max(0, SDL_GetSystemRAM());
}

void SetSystemMemoryMB(int value) { standIn = value < 0 ? -1 : value; }

} // namespace Engine::Platform
