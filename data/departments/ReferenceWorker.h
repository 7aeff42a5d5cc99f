#pragma once

#include "data/reference/Reference.h"

namespace Qorv {

/// An office worker: its template shows the worker. No fields of its own.
class ReferenceWorker : public Reference {};

} // namespace Qorv
