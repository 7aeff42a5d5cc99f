/*
 * Turns page changes into music changes: the base controller reacts to the message first, then the
 * page of a SetPage message is looked up in a table built from the designer rows.
 */
#include "content/audio/MusicControllerSetPage.h"

#include "core/bus/MessageParameters.h"
#include "core/registry/ExtensionsBase.h"
#include "content/audio/MusicController.h"

namespace Qorv {

void MusicControllerSetPage::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    MusicController::Reaction(message, parameters);
    if (message != Qorv::Message::SetPage) return;
    // Built once, at the first SetPage, so rows edited after that have no effect.
    if (!indexed) {
        indexed = true;
        for (const PageMusicSettings& row : settingsPages) dictionary.insert_or_assign(row.page, row.music);
    }
    auto row = dictionary.find(ExtensionMethods::Get<Page>(parameters, 0));
    if (row != dictionary.end()) Play(row->second);
}

} // namespace Qorv
