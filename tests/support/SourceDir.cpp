#include "tests/support/SourceDir.h"

#include <cstdlib>

namespace Qorv::Testing {

const char* SourceDir()
{
    // ctest passes the folder too; a test program started by hand falls back to the configured one.
    if (const char* fromEnvironment = std::getenv("QORV_SOURCE_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return QORV_SOURCE_DIR;
}

} // namespace Qorv::Testing
