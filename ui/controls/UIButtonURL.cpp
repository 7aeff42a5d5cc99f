/*
 * Hands the button's url to LinkOpener after the base tween step, with the button as context.
 */
#include "ui/controls/UIButtonURL.h"

#include "ui/controls/LinkOpener.h"

namespace Qorv::UI {

std::string UIButtonURL::Description() const { return "[UIButtonURL] " + Name(); }

void UIButtonURL::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    LinkOpener::Open(url, Description(), this);
}

} // namespace Qorv::UI
