#pragma once

#include "engine/Connection.h"
#include "engine/Ref.h"

#include <functional>
#include <utility>

namespace Qorv {

/// One handler on the change notification (OnChangedItem) of one player record, taken off again
/// when another record is bound, on Unbind and when the binding goes (its connection does it). The
/// record is held weakly: a record that is gone is simply unbound.
template <class Record>
class RecordBinding {
public:
    RecordBinding() = default;
    RecordBinding(const RecordBinding&) = delete;
    RecordBinding& operator=(const RecordBinding&) = delete;

    /// Unbinds, then adds the handler to the record's notification (nothing for nullptr).
    void Bind(Record* value, std::function<void()> handler) {
        Unbind();
        if (!value) return;
        record.Reset(value);
        connection = value->OnChangedItem.Connect(std::move(handler));
    }
    void Unbind() {
        connection.Disconnect();
        record.Reset();
    }
    /// The bound record, or nullptr.
    Record* Get() const { return record.Get(); }

private:
    Engine::Ref<Record> record;
    Engine::Connection connection;
};

} // namespace Qorv
