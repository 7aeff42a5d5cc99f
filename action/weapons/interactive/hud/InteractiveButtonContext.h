#pragma once

#include "action/match/labels/ItemContext.h"
#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv::UI {

/// The use button over the interactive the controlled unit stands by: it listens to the
/// interactives service (StaticType::InteractiveContainer) from its creation, starts hidden, and
/// follows the transform of each Message::SetCurrentInteract (none hides it). Initialize and Move
/// do nothing; it leaves the service when destroyed.
///
/// Designer fields after ItemContext's: "id".
class InteractiveButtonContext : public ItemContext, public ISubscriber, public IUIItem {
public:
    int id = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        ItemContext::DeclareFields(v);
        QORV_FIELD(v, id);
    }

    /// "[InteractiveButtonContext] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    // IUIItem
    void Move(int) override {}
    void Initialize(const MessageParameters&) override {}
    void DestroySelf() override;
    int ID() const override { return id; }
    void SetID(int value) override { id = value; }
    UIItemType ItemType() const override { return UIItemType::ItemButtonContext; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
