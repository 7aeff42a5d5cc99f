#pragma once

#include "action/weapons/interactive/InteractiveReactor.h"
#include "engine/Fields.h"

namespace Qorv {
class IUnitController;
} // namespace Qorv

namespace Qorv::INTERACTIVES {

/// A reactor that also opens a page (on the device of the player who used it).
/// Designer field after the base's: "page" (Page::GlobalMap).
class InteractiveReactorSetPage : public InteractiveReactor {
public:
    Page page = Page::GlobalMap;

    void DeclareFields(Engine::FieldVisitor& v) {
        InteractiveReactor::DeclareFields(v);
        QORV_FIELD(v, page);
    }

    /// The base use, then Message::RequestPage [page] to the UI service for a use on this device.
    void Apply(int playerId, IUnitController* unit, bool announce) override;
};

} // namespace Qorv::INTERACTIVES
