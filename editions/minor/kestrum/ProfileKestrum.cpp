/*
 * Reads the saved collections before it starts watching the rifles, so the reading itself does not
 * reach OnChanged through that watch.
 */
#include "editions/minor/kestrum/ProfileKestrum.h"

namespace Qorv::KESTRUM {

void ProfileKestrum::Deserealize(const Engine::ValueDict& dictionary) {
    ReadCollections(dictionary);
    Watch(weapons, [this] { OnChanged(); });
    Loaded();
}

} // namespace Qorv::KESTRUM
