#pragma once

#include "data/player/Data.h"

namespace Qorv {

/// An office worker: the base keys only, read from a dictionary (MakeData).
class DataWorker : public Data {};

} // namespace Qorv
