#pragma once

#include "core/bus/MessageParameters.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <string>

namespace Qorv {
class DataSeason;
class DataSeasons;
}

namespace Qorv::MABBEX {

/// The season chooser: two arrows page through the seasons round the list, every change of the
/// shown season is announced (SelectItem [Seasons, the season's order as a long]) so the scene can
/// preview it, and the play button starts a round (ToBattle) when the shown season is available
/// (bought, a default one or its requirement met). It never changes the current season: each show
/// starts at it and each hide announces it again.
///
/// Designer fields after Window's: "leftArrow", "rightArrow", "playButton", "seasonNameText".
class WindowSeasons : public UI::Window {
public:
    Engine::Ref<Engine::UI::Button> leftArrow;
    Engine::Ref<Engine::UI::Button> rightArrow;
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Text> seasonNameText;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, leftArrow);
        QORV_FIELD(v, rightArrow);
        QORV_FIELD(v, playButton);
        QORV_FIELD(v, seasonNameText);
    }

    std::string Description() const override { return "[WindowSeasons] " + Name(); }
    void AfterShow(const MessageParameters& parameters) override;
    void AfterHide(const MessageParameters& parameters) override;

    void OnRight();
    void OnLeft();
    /// ToBattle to the window's subscribers.
    void OnPlay();
    void UpdateData();

    int SeasonNumber() const { return seasonNumber; }
    DataSeason* SelectedSeason() const { return selectedSeason.Get(); }

protected:
    void OnCreated() override;

private:
    void Announce(DataSeason* season);
    void ShowAt(int position);

    Engine::Ref<DataSeasons> seasons;
    Engine::Ref<DataSeason> selectedSeason;
    int seasonNumber = 0;
};

} // namespace Qorv::MABBEX
