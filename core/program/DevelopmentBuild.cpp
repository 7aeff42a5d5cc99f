#include "core/program/DevelopmentBuild.h"

namespace Qorv {

namespace {

#if defined(QORV_DEVELOPMENT_BUILD)
constexpr bool defaultFlag = true;
#else
constexpr bool defaultFlag = false;
#endif

// One flag for the process, whatever each translation unit was compiled with: a program may
// compile its developer tools without the development flag over layers compiled with it.
bool flag = defaultFlag;

} // namespace

bool IsDevelopmentBuild() { return flag; }

bool IsDevelopmentBuildByDefault() { return defaultFlag; }

void SetDevelopmentBuild(bool value) { flag = value; }

} // namespace Qorv
