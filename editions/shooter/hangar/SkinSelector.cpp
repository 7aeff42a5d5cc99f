/*
 * Connects two buttons and a title to the UI service without keeping a skin index here. A click
 * only sends a step; the title changes later, when SkinSet comes back through Reaction.
 */
#include "editions/shooter/hangar/SkinSelector.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"

namespace Qorv::UI {

void SkinSelector::OnCreated() {
    UIBase::OnCreated();
    // The listeners capture a reference rather than the raw pointer, so a click that arrives after
    // the selector is gone finds nothing and does nothing.
    Engine::Ref<SkinSelector> self(this);
    if (Engine::UI::Button* button = nextButton.Get())
        nextToken = button->OnClick().AddListener([self] {
            if (SkinSelector* selector = self.Get()) selector->Next();
        });
    if (Engine::UI::Button* button = previousButton.Get())
        previousToken = button->OnClick().AddListener([self] {
            if (SkinSelector* selector = self.Get()) selector->Previous();
        });
}

void SkinSelector::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

void SkinSelector::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    // The tokens from OnCreated identify the listeners to remove; a button that no longer exists
    // is skipped.
    if (Engine::UI::Button* button = nextButton.Get()) button->OnClick().RemoveListener(nextToken);
    if (Engine::UI::Button* button = previousButton.Get()) button->OnClick().RemoveListener(previousToken);
}

void SkinSelector::Next() { ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::NextSkin, MessageParameters(1)); }

void SkinSelector::Previous() {
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::NextSkin, MessageParameters(-1));
}

void SkinSelector::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SkinSet) return;
    Engine::Object* picture = ExtensionMethods::Get<Engine::Object*>(parameters, 0);
    // The picture's object name is the translation key; without a picture the key is empty.
    if (Engine::UI::Text* text = title.Get()) text->SetText(ExtensionMethods::Translate(picture ? picture->Name() : ""));
}

} // namespace Qorv::UI
