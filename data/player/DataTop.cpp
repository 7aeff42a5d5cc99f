/*
 * Tracks the player's standing in a leaderboard: the score is copied from another player record,
 * while the place is looked up among the members at each call. Both constructors that take
 * arguments end in Bind, which subscribes to these two sources, so a change in either reaches the
 * top's own listeners through Send.
 */
#include "data/player/DataTop.h"

#include "core/files/JsonConversion.h"

#include <limits>

namespace Qorv {

using ExtensionsBase::Extract;

DataTop::DataTop(std::string id, const IReference& reference) : Data(std::move(id), reference) {
    const auto* designer = dynamic_cast<const ReferenceTop*>(&reference);
    if (designer) entered = designer->Entered();
    Bind(designer);
}

DataTop::DataTop(const Engine::ValueDict& dictionary) {
    Data::Deserealize(&dictionary);
    // The collection makes every record it holds a top; the designer lookup below needs the kind.
    referenceType = ReferenceType::Tops;
    entered = Extract<bool>(dictionary, "entered");
    lastPlace = Extract<int64_t>(dictionary, "lastPlace");
    Bind(Reference());
}

void DataTop::Bind(const ReferenceTop* designer) {
    // The members are part of this object and go with it, so a plain this is enough here; the
    // score record lives elsewhere, hence the tested Ref below.
    members.OnChangedCollection.Add([this] { Send(); });
    if (!designer) return;
    Qorv::Data* record = designer->DataScore();
    if (!record) return;
    scoreRecord.Reset(record);
    topScore = record->Score();
    Engine::Ref<DataTop> self(this);
    scoreChanges = record->OnChangedItem.Connect([self] {
        if (DataTop* top = self.Get()) top->OnChange();
    });
}

// The score is copied before Send, so a listener that asks for Score gets the new value.
void DataTop::OnChange() {
    if (Qorv::Data* record = scoreRecord.Get()) topScore = record->Score();
    Send();
}

int64_t DataTop::Place() const {
    const DataMember* me = members.Me();
    return me ? me->Place() : -1;
}

int64_t DataTop::Delta() const {
    if (lastPlace == 0) return 0;
    // The last place is read from the file: its negation may not fit.
    int64_t delta = 0;
    // The sign of lastPlace tells which way the subtraction overflowed: place 3 less the lowest
    // int64 is too large and becomes the highest int64. In the normal case, place 3 after a saved
    // 5 gives -2, so a climb is negative.
    if (!__builtin_sub_overflow(Place(), lastPlace, &delta)) return delta;
    return lastPlace < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Delta is 0 after this call until the place changes again.
void DataTop::SaveLastPlace() {
    lastPlace = Place();
    Send();
}

void DataTop::Enter() {
    entered = true;
    Send();
}

ReferenceTop* DataTop::Reference() { return dynamic_cast<ReferenceTop*>(Data::Reference()); }

Engine::ValueDict DataTop::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("entered", Engine::Value(entered));
    dictionary.Set("lastPlace", Engine::Value(lastPlace));
    return dictionary;
}

} // namespace Qorv
