#pragma once

// Small helpers of the minor editions' tests.

#include "engine/Value.h"

#include <string_view>

namespace QorvMinorTest {

/// A dictionary from JSON text; the fixture's own text must parse.
Engine::ValueDict Dict(std::string_view json);

} // namespace QorvMinorTest
