#pragma once

#include "core/bus/Message.h"
#include "data/reference/ReferenceBase.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// One step of a tutorial: what the overlay points at, what it does for the player, which bus
/// message completes it and how often, and which step the save resumes from. Its order is its
/// number in the tutorial.
/// Designer fields after the base's: "item", "message", "count", "scale", "getCase", "findUnit",
/// "findBox", "stepToSave", "merge", "putIntoWay", "showHand". It has no JSON keys of its own,
/// and a step built from a dictionary holds the defaults (see MakeTutorialStep).
class ReferenceTutorialStep : public ReferenceBase {
public:
    /// The step's number inside its tutorial (its order).
    int64_t Level() const { return order; }
    /// Path of the UI object below the UI root pointed at when neither FindUnit nor FindBox is set.
    const std::string& Item() const { return item; }
    /// The bus message that counts toward the step.
    Qorv::Message Message() const { return message; }
    /// How many such messages complete the step.
    int64_t Count() const { return count; }
    /// Scale of the highlight; 0 shows no moving hand.
    float Scale() const { return scale; }
    /// Ask for a box to drop when the step is shown.
    bool GetCase() const { return getCase; }
    /// Point at the first sailing ship.
    bool FindUnit() const { return findUnit; }
    /// Point at the first box.
    bool FindBox() const { return findBox; }
    /// The step number stored when this step is passed (-1: the next step itself).
    int64_t StepToSave() const { return stepToSave; }
    /// The hand shows a merge of two ships.
    bool Merge() const { return merge; }
    /// The hand shows a ship being put onto the track.
    bool PutIntoWay() const { return putIntoWay; }
    bool ShowHand() const { return showHand; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    std::string item;
    Qorv::Message message = Message::None;
    int64_t count = 1;
    float scale = 1.0f;
    bool getCase = false;
    bool findUnit = false;
    bool findBox = false;
    int64_t stepToSave = -1;
    bool merge = false;
    bool putIntoWay = false;
    bool showHand = true;
};

} // namespace Qorv
