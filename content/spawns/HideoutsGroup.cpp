/*
 * Declares the group's designer fields and gives out its places, one for each successful call,
 * until the cap is reached.
 */
#include "content/spawns/HideoutsGroup.h"

namespace Qorv {

void HideoutsGroup::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, name);
    QORV_FIELD(v, setting);
    QORV_FIELD(v, group);
}

bool HideoutsGroup::TrySpawn() {
    // With max 3 and current at 2, this call succeeds and the next one fails.
    if (setting.current >= setting.max) return false;
    setting.current += 1.0f;
    return true;
}

} // namespace Qorv
