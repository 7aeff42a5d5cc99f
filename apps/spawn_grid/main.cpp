// Lays out the neutral spawn points of a map and keeps them in its scene file: loads the scene from
// the assets folder, runs the grid tool of every spawn-point service in it (RespawnController) and
// writes the points back in place of the old ones. Run it again after moving the map's ground,
// walls or grid corners.

#include "action/match/spawns/SpawnGridFile.h"
#include "apps/shipped/ShippedComponents.h"
#include "engine/Log.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage =
    "usage: qorv_spawn_grid [--assets DIR] [--check] SCENE\n"
    "Lays out the neutral spawn points of scenes/SCENE.json (in DIR, default: assets) with the grid\n"
    "tool of its spawn-point services and writes them back into the file.\n"
    "  --assets DIR  the assets folder that holds scenes/\n"
    "  --check       lay the points out and report their number, but leave the file as it is\n"
    "Exit status: 0 when done, 1 when the scene could not be laid out or written, 2 for a bad\n"
    "command line.\n";

} // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    std::string scene;
    bool write = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--check") {
            write = false;
        } else if (arg == "--assets" && i + 1 < argc && argv[i + 1][0] != '\0') {
            assets = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && scene.empty()) {
            scene = std::string(arg);
        } else {
            std::fprintf(stderr, "qorv_spawn_grid: unexpected argument '%s'\n%s", argv[i], Usage);
            return 2;
        }
    }
    if (scene.empty()) {
        std::fprintf(stderr, "qorv_spawn_grid: name the scene\n%s", Usage);
        return 2;
    }
    Qorv::RegisterShippedGameComponents();
    const auto result = Qorv::SpawnGridFile::Run(assets, scene, write);
    if (!result) return 1;
    Engine::Log::Info("qorv_spawn_grid: " + std::to_string(result->points) + " spawn points of " +
                      std::to_string(result->controllers) + " service(s) " +
                      (write ? "written to " : "laid out for ") + "scenes/" + scene + ".json");
    return 0;
}
