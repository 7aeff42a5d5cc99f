#include "action/units/loading/Unit.h"

namespace Qorv {

void Unit::DeclareFields(Engine::FieldVisitor& v) {
    DeclareNameFields(v);
    DeclareLookFields(v);
    v.Field("settings", *settings);
    v.Field("cost", cost);
    v.Field("state", state, ItemShopState::Locked);
}

} // namespace Qorv
