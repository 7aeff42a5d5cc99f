/*
 * Gives a download's failure text by reference, from a static string without a request.
 */
#include "engine/net/CachedDownload.h"

namespace Engine {

const std::string& CachedDownload::ErrorText() const {
    static const std::string none;
    return request ? request->ErrorText() : none;
}

} // namespace Engine
