/*
 * Asks the player to confirm a shop operation and sends the decision back as an event. Reaction
 * stores a request in entity, operationType and pending, and every way out, be it apply, cancel,
 * replacement or hiding, passes through Answer. The pending flag is what keeps one request from
 * being answered twice.
 */
#include "editions/shooter/lobby/WindowApplyOperation.h"

#include "action/weapons/contracts/IShopEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowApplyOperation::Description() const { return "[WindowApplyOperation] " + Owner()->Name(); }

void WindowApplyOperation::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    switch (message) {
    case Qorv::Message::ItemShopOperation: {
        // Requests and answers share this message. A leading true marks an answer, including the
        // ones sent from here, which must not open the dialog again.
        if (ExtensionMethods::Get<bool>(parameters, 0)) break;
        IShopEntity* requested = ExtensionMethods::Get<IShopEntity*>(parameters, 0);
        if (!requested) {
            Engine::Log::Warning(Description() + ": a request without an entity is ignored", this);
            break;
        }
        // Cancels a request still open; this must come before entity and operationType are
        // overwritten, since Answer reads them.
        Answer(false);
        entity.Reset(requested);
        operationType = ExtensionMethods::Get<ItemOperationType>(parameters, 0);
        pending = true;
        if (Engine::UI::Text* text = captionTitle.Get()) text->SetText(ExtensionMethods::Get<std::string>(parameters, 0));
        // Index 1 is the second string among the parameters, not the second parameter.
        if (Engine::UI::Text* text = captionText.Get()) text->SetText(ExtensionMethods::Get<std::string>(parameters, 1));
        Engine::Log::Info("[WindowApplyOperation] new request come to " + requested->Name() + " with operation " +
                              ToString(operationType),
                          this);
        Show(true, {});
        Owner()->SetAsLastSibling();
        break;
    }
    case Qorv::Message::ItemShopOperationAply:
        // Answered before hiding, because AfterHide answers false. By then pending is cleared and
        // the confirmation stands.
        Answer(true);
        Show(false, {});
        break;
    case Qorv::Message::ItemShopOperationCancel:
        Answer(false);
        Show(false, {});
        break;
    default: break;
    }
}

void WindowApplyOperation::AfterHide(const MessageParameters& parameters) {
    Answer(false);
    Window::AfterHide(parameters);
}

void WindowApplyOperation::Answer(bool confirmed) {
    if (!pending) return;
    // The state is cleared before the event goes out, so a handler that calls back in finds
    // nothing pending, and a new request it makes is not wiped afterwards.
    pending = false;
    IShopEntity* answered = entity.Get();
    entity.Reset();
    // The entity went away meanwhile: there is nothing left to operate on, and nothing to answer.
    if (!answered) return;
    // Two bools travel here: the first marks an answer, the last carries the decision. A cancel is
    // thus [true, entity, operation, false].
    Event(Qorv::Message::ItemShopOperation,
          MessageParameters(true, dynamic_cast<Engine::Object*>(answered), operationType, confirmed));
}

} // namespace Qorv::UI
