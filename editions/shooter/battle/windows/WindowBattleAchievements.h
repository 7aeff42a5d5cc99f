#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/pages/Window.h"

#include <deque>
#include <string>

namespace Qorv::UI {

/// The achievement toast of the battle: Message::BattleAchieveRequest [text key, int points] shows
/// the translated key and "+points", fading the group in over `fadeIn` seconds, holding it `hold`
/// seconds and fading it out over `fadeOut`. A request that comes while a toast shows waits for it
/// to end (one group cannot show two toasts); the queue waits too while the window is hidden. The
/// group starts transparent.
///
/// Designer fields after the window's: "action", "points", "group".
class WindowBattleAchievements : public Window {
public:
    Engine::Ref<Engine::UI::Text> action;
    Engine::Ref<Engine::UI::Text> points;
    Engine::Ref<Engine::UI::CanvasGroup> group;

    static constexpr float fadeIn = 1.0f;
    static constexpr float hold = 3.0f;
    static constexpr float fadeOut = 3.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        Window::DeclareFields(v);
        QORV_FIELD(v, action);
        QORV_FIELD(v, points);
        QORV_FIELD(v, group);
    }

    std::string Description() const override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Toasts asked for and not shown yet (the one showing excluded).
    size_t Waiting() const { return queue.size(); }

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    struct Toast {
        std::string key;
        int points = 0;
    };
    void StartShowing();
    void SetAlpha(float alpha);
    static Engine::Routine ShowAll(Engine::Ref<WindowBattleAchievements> self);

    std::deque<Toast> queue;
    Engine::RoutineHandle showing;
};

} // namespace Qorv::UI
