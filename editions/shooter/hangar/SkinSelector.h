#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// Steps the hangar unit's skins: its next and previous buttons deliver Message::NextSkin [+1 or
/// -1] to the UI service; the unit's customization answers Message::SkinSet [skin picture], whose
/// translated name becomes the title. Subscribes to the UI service when it starts.
///
/// Designer fields after UIBase's: "title", "nextButton", "previousButton".
class SkinSelector : public UIBase, public ISubscriber {
public:
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Button> nextButton;
    Engine::Ref<Engine::UI::Button> previousButton;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, title);
        QORV_FIELD(v, nextButton);
        QORV_FIELD(v, previousButton);
    }

    std::string Description() const override { return "[SkinSelector] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// NextSkin [+1] to the UI service.
    void Next();
    /// NextSkin [-1] to the UI service.
    void Previous();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::CallbackToken nextToken = 0;
    Engine::CallbackToken previousToken = 0;
};

} // namespace Qorv::UI
