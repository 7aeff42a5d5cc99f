#pragma once

namespace Qorv::Testing {

/// The repository's root folder, for tests that read the shipped assets or their own. It is compiled
/// into one source of the test support library only, so that every other test source compiles the
/// same in any clone (and a compiler cache shares them).
const char* SourceDir();

} // namespace Qorv::Testing
