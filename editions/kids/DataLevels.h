/*
 * Binds the level record type to the Levels reference type in the common record collection.
 */
#pragma once

#include "data/player/DataCollection.h"
#include "editions/kids/DataLevel.h"

namespace Qorv::ZIVIDA {

class DataLevels : public DataCollectionOf<DataLevel, ReferenceType::Levels> {};

} // namespace Qorv::ZIVIDA
