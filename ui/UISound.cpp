#include "ui/UISound.h"

#include "core/ExtensionsBase.h"
#include "core/ISounds.h"
#include "core/MessageParameters.h"
#include "core/StaticType.h"

namespace Qorv::UI {

void PlaySound(int id) {
    if (id < 0 || !ExtensionsBase::Exists(StaticType::Sounds)) return;
    if (ISounds* sounds = ExtensionsBase::Instance<ISounds>(StaticType::Sounds)) sounds->Play(id, MessageParameters());
}

} // namespace Qorv::UI
