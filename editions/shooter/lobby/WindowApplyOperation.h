#pragma once

#include "action/weapons/contracts/ItemOperationType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class IShopEntity;
}

namespace Qorv::UI {

/// The confirmation dialog of shop operations. A request (Message::ItemShopOperation [entity,
/// operation, caption title, caption text], no leading true) shows it on top of its siblings with
/// the two captions; ItemShopOperationAply answers [true, entity, operation, true] and
/// ItemShopOperationCancel [true, entity, operation, false], and each hides it. Every request is
/// answered once: one that is replaced by a newer request, or whose dialog is hidden by a page
/// change, is answered as cancelled; an apply or cancel without a pending request answers nothing.
///
/// Designer fields after Window's: "captionTitle", "captionText".
class WindowApplyOperation : public Window {
public:
    Engine::Ref<Engine::UI::Text> captionTitle;
    Engine::Ref<Engine::UI::Text> captionText;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, captionTitle);
        QORV_FIELD(v, captionText);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    /// The pending request's entity, or nullptr.
    IShopEntity* Entity() const { return entity.Get(); }
    ItemOperationType OperationType() const { return operationType; }

private:
    /// Sends the answer of the pending request, if any, and forgets it.
    void Answer(bool confirmed);

    ItemOperationType operationType = ItemOperationType::Unlock;
    Engine::Ref<IShopEntity> entity;
    bool pending = false;
};

} // namespace Qorv::UI
