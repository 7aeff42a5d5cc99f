#pragma once

// The sender half moved to the core; this name stays for the files that still include it here.
#include "core/bus/SubscriberSender.h"

namespace Qorv::UI {
using Qorv::SubscriberSender;
} // namespace Qorv::UI
