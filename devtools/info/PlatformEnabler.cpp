/*
 * Once, at start, looks up the platform kind reported by the development info service and switches
 * the owner off if the list lacks it; without that service the kind stays Standalone.
 */
#include "devtools/info/PlatformEnabler.h"

#include "core/registry/ExtensionsBase.h"
#include "devtools/info/DevelopmentInfo.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <imgui.h>
#include <malloc.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Qorv {

void PlatformEnabler::OnStarted() {
    Qorv::PlatformType kind = Qorv::PlatformType::Standalone;
    if (ExtensionsBase::Exists(Qorv::StaticType::DevelopmentInfo))
        if (auto* info = ExtensionsBase::Instance<IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo))
            kind = info->PlatformType();
    // An empty list matches nothing, so the object goes off.
    if (std::find(platforms.begin(), platforms.end(), kind) == platforms.end() && Owner()) Owner()->SetActive(false);
}

} // namespace Qorv
