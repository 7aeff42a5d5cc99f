/*
 * Passes a sound id on to the registered sound service, after checking the id and that the service
 * is there.
 */
#include "ui/UISound.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ISounds.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

namespace Qorv::UI {

void PlaySound(int id) {
    if (id < 0 || !ExtensionsBase::Exists(StaticType::Sounds)) return;
    if (ISounds* sounds = ExtensionsBase::Instance<ISounds>(StaticType::Sounds)) sounds->Play(id, MessageParameters());
}

} // namespace Qorv::UI
