#include "engine/Log.h"

int main() {
    Engine::Log::Info("tessarks: nothing to run yet");
    return 0;
}
