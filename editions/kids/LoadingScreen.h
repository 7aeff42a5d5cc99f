#pragma once

#include "engine/SceneObject.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <vector>

namespace Qorv::ZIVIDA {

/// The loading curtain (StaticType::LoadingScreen): every change of screen of the kids' edition
/// happens behind it. Load paints the curtain with a colour set drawn at random, blocks input,
/// keeps the callback and closes; at the covered moment (LoadTrigger) the callback runs and input
/// is let through again while the curtain opens.
///
/// The closing lasts closeTime seconds (the curtain's animation; its covered moment calls
/// LoadTrigger). When that moment has not come within inputBlockTimeout seconds of a Load, the
/// curtain gives up: it warns, drops the pending callback and unblocks input, so the screen never
/// stays locked. With skipAnimation the callback runs within Load.
///
/// Designer fields: "skipAnimation" (false), "colorSets" (lists of colours; colour i paints object
/// i), "objects" (the curtain's shapes), "closeTime" (0.5), "inputBlockTimeout" (5).
class LoadingScreen : public StaticBehaviour {
public:
    /// One set of colours, one per shape of the curtain.
    struct LoadingColorSet {
        std::vector<Engine::UI::Color> colors;
        void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, colors); }
    };

    bool skipAnimation = false;
    std::vector<LoadingColorSet> colorSets;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    float closeTime = 0.5f;
    float inputBlockTimeout = 5.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, skipAnimation);
        QORV_FIELD(v, colorSets);
        QORV_FIELD(v, objects);
        QORV_FIELD(v, closeTime);
        QORV_FIELD(v, inputBlockTimeout);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::LoadingScreen; }

    /// Closes the curtain and runs the callback once the screen is covered. A call without a
    /// callback keeps the pending one; a second call before the covered moment replaces it.
    void Load(std::function<void()> onEndCallback);
    /// The covered moment: runs the pending callback, then unblocks input.
    void LoadTrigger();
    /// Paints the shapes with one set drawn at random.
    void SetColors();
    /// Whether a callback waits for the covered moment.
    bool Pending() const { return static_cast<bool>(action); }

    /// Load through the registry; without a curtain the callback runs at once.
    static void Run(std::function<void()> onEndCallback);

private:
    // The closing and the timeout of a Load act only while no later Load or covered moment has
    // come (generation); they are never stopped from inside a callback they may be running.
    static Engine::Routine Closing(Engine::Ref<LoadingScreen> self, float seconds, unsigned generation);
    static Engine::Routine Timeout(Engine::Ref<LoadingScreen> self, float seconds, unsigned generation);
    std::function<void()> action;
    unsigned closingGeneration = 0;
    unsigned timeoutGeneration = 0;
};

} // namespace Qorv::ZIVIDA
