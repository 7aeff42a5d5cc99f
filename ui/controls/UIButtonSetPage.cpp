#include "ui/controls/UIButtonSetPage.h"

#include "core/ExtensionsBase.h"
#include "core/Message.h"
#include "core/MessageParameters.h"
#include "core/StaticType.h"

namespace Qorv::UI {

void UIButtonSetPage::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    if (returningPage == Qorv::Page::None)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(page));
    else
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                 MessageParameters(page, returningPage));
}

} // namespace Qorv::UI
