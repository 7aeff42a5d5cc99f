#pragma once

#include "core/types/Page.h"
#include "engine/Fields.h"
#include "ui/controls/UIButtonBase.h"

namespace Qorv::UI {

/// A button that asks the UI service for a page: RequestPage [page], or [page, returningPage] when
/// a returning page is set (the opened window uses it).
///
/// Designer fields after UIButtonBase's: "page" (None), "returningPage" (None).
class UIButtonSetPage : public UIButtonBase {
public:
    Qorv::Page page = Qorv::Page::None;
    Qorv::Page returningPage = Qorv::Page::None;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIButtonBase::DeclareFields(v);
        QORV_FIELD(v, page);
        QORV_FIELD(v, returningPage);
    }

    Qorv::Page Page() const { return page; }
    void SetPage(Qorv::Page value) { page = value; }

    /// The base action, then the page request.
    void OnTweenComplete() override;
};

} // namespace Qorv::UI
