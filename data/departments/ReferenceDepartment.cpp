#include "data/departments/ReferenceDepartment.h"

#include "data/reference/DesignerPointer.h"

namespace Qorv {

void ReferenceDepartment::DeclareFields(Engine::FieldVisitor& v) {
    Reference::DeclareFields(v);
    v.Field("departmentType", departmentType, DepartmentType::None);
    DeclarePointerField(v, "settings", settings);
    v.Field("upgrades", upgrades);
    v.Field("roomReference", roomReference, std::string());
}

} // namespace Qorv
