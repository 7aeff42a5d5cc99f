/*
 * Draws the player's login, rank and credits from data records and the rank service. Bind finds
 * the records and hooks the credits callback, then UpdateInfo redraws the whole strip from
 * whatever is available. Both can run repeatedly: Bind skips a record it already holds, and
 * UpdateInfo keeps no state of its own.
 */
#include "editions/shooter/lobby/WindowAccountInfo.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "data/contracts/IRank.h"
#include "data/contracts/IRankSystem.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "engine/SceneObject.h"
#include "engine/ui/RichText.h"
#include "editions/shooter/ShooterService.h"

namespace Qorv::UI {

std::string WindowAccountInfo::Description() const { return "[WindowAccountInfo] " + Owner()->Name(); }

void WindowAccountInfo::Bind() {
    if (!dataLogin.Get()) dataLogin.Reset(ExtensionsBase::GetData<DataString>(ReferenceType::Strings, dataLoginId));
    // The callback is connected only while no credits record is held, so showing the strip again
    // does not add a second one. A record that is still missing is looked up again at the next
    // Bind.
    if (!dataCredits.Get()) {
        DataResource* record = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.credits");
        dataCredits.Reset(record);
        if (record) creditsChanged = record->OnChangedItem.Connect([this] { UpdateInfo(); });
    }
    // Redraws even when nothing new was found, since rank or login may have changed while the
    // strip was hidden.
    UpdateInfo();
}

void WindowAccountInfo::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    switch (message) {
    // ProfileLoaded goes through Bind because the records may not be held yet; the other two
    // messages need just a redraw.
    case Qorv::Message::ProfileLoaded: Bind(); break;
    case Qorv::Message::RankUp:
    case Qorv::Message::UpdateProfileInfo: UpdateInfo(); break;
    default: break;
    }
}

void WindowAccountInfo::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Bind();
}

void WindowAccountInfo::UpdateInfo() {
    if (Engine::UI::Text* text = login.Get()) {
        DataString* record = dataLogin.Get();
        // Escaping makes markup typed into a name appear as plain characters instead of styling
        // the text.
        text->SetText(record ? Engine::UI::EscapeRichText(record->Value()) : std::string("UNKNOWN"));
    }
    auto* ranks = ShooterService<IRankSystem>(Qorv::StaticType::RankSystem);
    // Without a rank service or current rank, the bar, rank name and icon keep what they last
    // showed.
    if (IRank* current = ranks ? ranks->Current() : nullptr) {
        if (Engine::UI::Image* bar = expa.Get()) bar->SetFillAmount(current->Expa().Percent());
        if (Engine::UI::Text* text = level.Get()) text->SetText(ExtensionMethods::Translate(current->Name()));
        // The rank's picture, by its path when the rank holds no loaded sprite.
        if (Engine::UI::Image* icon = rank.Get()) {
            if (!current->IconSprite().path.empty()) icon->SetSprite(current->IconSprite());
            else icon->SetSpritePath(current->Icon());
        }
    }
    // Without a record the credits text is left alone, unlike the login, which falls back to a
    // fixed word.
    if (DataResource* record = dataCredits.Get())
        if (Engine::UI::Text* text = credits.Get()) text->SetText(ExtensionMethods::ToFormatNumberSimple(record->Value()));
}

} // namespace Qorv::UI
