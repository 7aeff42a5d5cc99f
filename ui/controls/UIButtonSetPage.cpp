/*
 * Requests a page from the UI service once the button's tween has completed.
 */
#include "ui/controls/UIButtonSetPage.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

namespace Qorv::UI {

void UIButtonSetPage::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    // With None the second parameter is left out altogether, so the receiver gets a list of one
    // page.
    if (returningPage == Qorv::Page::None)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(page));
    else
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                 MessageParameters(page, returningPage));
}

} // namespace Qorv::UI
