/*
 * Subscribes to the connector's messages once the dispatcher has started.
 */
#include "action/units/bots/AIDispatcherBase.h"

#include "core/registry/ExtensionsBase.h"

namespace Qorv::BOTS {

void AIDispatcherBase::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::Connector, this); }

} // namespace Qorv::BOTS
