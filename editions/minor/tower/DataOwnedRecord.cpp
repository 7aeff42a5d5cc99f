/*
 * Keeps the current and bought flags of an owned record and stores them. Only a change of the
 * current flag is announced from here; loading writes the fields directly and sends nothing.
 */
#include "editions/minor/tower/DataOwnedRecord.h"

namespace Qorv {

void DataOwnedRecord::SetCurrent(bool value) {
    // Lets a collection call this on every record while only those that really change send a
    // notice.
    if (current == value) return;
    current = value;
    Send();
}

bool DataOwnedRecord::Bought() { return bought || Sold(); }

Engine::ValueDict DataOwnedRecord::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("current", Engine::Value(current));
    // Bought looks the designer record up, which fills the record's cache.
    dictionary.Set("bought", Engine::Value(const_cast<DataOwnedRecord*>(this)->Bought()));
    return dictionary;
}

// A missing key or a value that is not a bool leaves the flag as the constructor set it.
void DataOwnedRecord::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    if (const Engine::Value* value = dictionary->Find("current"))
        if (const bool* flag = value->AsBool()) current = *flag;
    if (const Engine::Value* value = dictionary->Find("bought"))
        if (const bool* flag = value->AsBool()) bought = *flag;
}

} // namespace Qorv
