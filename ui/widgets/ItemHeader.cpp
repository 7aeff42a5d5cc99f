#include "ui/widgets/ItemHeader.h"

#include "core/contracts/ILocalization.h"
#include "core/types/Page.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv::UI {

Engine::UI::Button* ItemHeader::HeaderButton() const {
    const UIButtonSetPage* pageButton = button.Get();
    return pageButton ? pageButton->button.Get() : nullptr;
}

void ItemHeader::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    if (Engine::UI::Text* label = text.Get()) label->SetText(ExtensionMethods::Translate(Get<std::string>(parameters, 0)));
    UIButtonSetPage* pageButton = button.Get();
    if (!pageButton) return;
    const Qorv::Page page = Get<Qorv::Page>(parameters, 0);
    // Shown again for a page: a header reused after a [key, None] must not keep a dead button.
    pageButton->Owner()->SetActive(page != Qorv::Page::None);
    if (page != Qorv::Page::None) pageButton->SetPage(page);
}

} // namespace Qorv::UI
