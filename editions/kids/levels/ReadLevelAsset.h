#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Qorv::ZIVIDA {

class LevelObjectBase;

// Reading and checking the level assets: each level reads the whole asset file as its own kind,
// the common fields ("type", "windowPath") included.

/// The asset's file name for error lines ("<path>.json", "(no asset)" without one).
std::string LevelAssetFile(const LevelObjectBase* asset);

/// Reads a level asset as one kind; nullopt (reported with the asset's file) for a missing asset
/// or one whose fields do not read.
template <class T>
std::optional<T> ReadLevelAsset(const LevelObjectBase* asset, const char* kind, const std::string& who);

/// The sets' sizes: at least one set, and every set as large as the first. An error line
/// (who, the asset's file and the record) for the first that fails.
template <class Set>
bool CheckSets(const std::vector<Set>& sets, const std::string& file, const std::string& who);

} // namespace Qorv::ZIVIDA
