#pragma once

// The statistic kinds live in core/ (the flow layer's awards read them too).
#include "core/types/StatisticParameter.h"
