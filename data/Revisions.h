#pragma once

#include <cstdint>

/// Change counters of the records, the keys of figures worked out from records and kept (the
/// income of a ship, the product of a bonus summary). A kept figure notes the counters it was
/// worked out under; while they read the same, nothing it was worked out from has changed.
///
/// What counts: every change of a player record's fields (its setters, its Send, a read from a
/// file), a record made, entered into a collection or destroyed; every designer record read from
/// data or destroyed, every change of a designer list and of a parameter set through its Settings
/// functions. A designer number written straight into a Clamper's fields is not seen: designer
/// values change through their Settings (or a read of the record).
namespace Qorv::Revisions {

namespace Detail {
inline uint64_t changes = 0;
inline uint64_t designer = 0;
} // namespace Detail

/// Changes of any record so far, player or designer. A new count is never given twice, so a
/// record that keeps the count of its last change (Data::Revision) has a stamp no other record
/// and no other of its states shares.
inline uint64_t Changes() { return Detail::changes; }
/// Changes of designer records so far (each one also counts in Changes).
inline uint64_t Designer() { return Detail::designer; }
/// Counts one change and gives its number.
inline uint64_t Change() { return ++Detail::changes; }
/// Counts a change of designer data.
inline void DesignerChange() {
    ++Detail::designer;
    ++Detail::changes;
}

} // namespace Qorv::Revisions
