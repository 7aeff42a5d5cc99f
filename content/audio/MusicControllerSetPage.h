#pragma once

#include "content/audio/MusicController.h"
#include "core/types/Page.h"
#include "engine/Fields.h"

#include <map>
#include <string>
#include <vector>

namespace Qorv {

/// The placement of a page. Designer fields: "page", "music".
struct PageMusicSettings {
    Page page = Page::Base;
    std::string music = "menu";

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, page);
        QORV_FIELD(v, music);
    }
};

/// The music service that follows the pages: Message::SetPage plays the placement of the
/// page's row (a later row of one page replaces an earlier one); a page without a row changes
/// nothing. Designer fields: those of MusicController, then "settingsPages".
class MusicControllerSetPage : public MusicController {
public:
    std::vector<PageMusicSettings> settingsPages;

    void DeclareFields(Engine::FieldVisitor& v) {
        MusicController::DeclareFields(v);
        QORV_FIELD(v, settingsPages);
    }

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

private:
    bool indexed = false;
    std::map<Page, std::string> dictionary;
};

} // namespace Qorv
