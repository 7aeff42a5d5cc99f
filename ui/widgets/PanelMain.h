#pragma once

#include "core/bus/ISubscriber.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/Fields.h"
#include "ui/UIBase.h"

#include <string>

namespace Qorv::UI {

/// A panel shown on one page only: on every SetPage it is active exactly when the page named is
/// its page. With page None it never changes. It listens to the UI service from its start to its
/// destruction.
///
/// Designer fields after UIBase's: "page" (None).
class PanelMain : public UIBase, public ISubscriber {
public:
    Qorv::Page page = Qorv::Page::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, page);
    }

    /// Always "Panel Main"; writing it changes nothing.
    std::string Description() const override { return "Panel Main"; }
    void SetDescription(const std::string&) override {}
    /// SetPage: active exactly when the first Page parameter is page (unless page is None).
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::UI
