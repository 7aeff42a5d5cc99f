#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace Qorv::UI {

/// Bends the text of its object along an arc: the characters are spread over sector degrees of a
/// circle of radius (canvas units) in proportion to where they stood on the straight line, each
/// turned to follow the arc. A positive sector arches the text upward (the circle's centre lies
/// below the text), a negative one bends it downward; 0 leaves it straight. The centre of the text's
/// width stays in place on its baseline.
///
/// A routine runs while the object is active: when the text changed or radius or sector differ
/// from the values last used it bends the text again and waits 0.025 s, otherwise it waits a frame.
/// A radius that is not above 0 leaves the text straight, with one warning until it changes.
///
/// Designer fields: "sector" (0, held to -360..360), "radius" (10).
class CurveText : public Engine::Behaviour {
public:
    float sector = 0.0f;
    float radius = 10.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, sector);
        QORV_FIELD(v, radius);
    }

    /// The characters of quads bent for sector and radius (see the class); the quads as given when
    /// there is nothing to bend.
    static std::vector<Engine::UI::CharacterQuad> Bend(std::vector<Engine::UI::CharacterQuad> quads, float sector,
                                                       float radius);
    /// Bends the text now.
    void UpdateCurveMesh();
    /// The text it bends (taken when created), or nullptr.
    Engine::UI::Text* GetText() const { return textComponent.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    static Engine::Routine Watch(Engine::Ref<CurveText> self);
    void StartWatching();

    Engine::Ref<Engine::UI::Text> textComponent;
    float oldRadius = 0.0f;
    float oldSector = 0.0f;
    // The text's revision the last bend was made for; none yet after a start.
    uint64_t bentRevision = 0;
    bool bent = false;
    bool started = false;
    bool radiusWarned = false;
    Engine::RoutineHandle routine;
};

} // namespace Qorv::UI
