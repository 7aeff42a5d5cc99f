#pragma once

#include "data/departments/ReferenceDepartments.h"
#include "data/departments/ReferenceRooms.h"
#include "data/reference/ReferencesContainerBase.h"

#include <memory>

namespace Qorv {

/// The office edition's designer-data container: the shared collections plus departments and
/// rooms. Designer fields after the base's: "departments", "rooms".
class ReferencesContainer : public ReferencesContainerBase {
public:
    using IReferencesContainer::GetRefs;

    /// Room and Department; every other kind goes to the base.
    ReferenceCollection* GetRefs(ReferenceType type) override;

    void DeclareFields(Engine::FieldVisitor& v);

    std::shared_ptr<ReferenceDepartments> departments;
    std::shared_ptr<ReferenceRooms> rooms;
};

} // namespace Qorv
