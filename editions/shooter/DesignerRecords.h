#pragma once

#include "content/AssetFiles.h"
#include "engine/Assets.h"
#include "engine/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// The designer records of an asset folder, one JSON file each, in the order of the file names,
/// each read through its field declaration (lines about a file name it and the kind). A file that
/// cannot be read is reported by the asset loader and left out; a missing folder gives none.
/// named, when given, is called with each record and the asset path of its file.
template <class T>
std::vector<std::shared_ptr<T>> LoadDesignerRecords(const std::string& folder, const char* kind,
                                                     const std::function<void(T&, const std::string&)>& named = {}) {
    std::vector<std::shared_ptr<T>> out;
    for (const std::string& file : AssetFiles::JsonFilesIn(folder)) {
        const auto data = Engine::Assets::LoadJson(file);
        if (!data) continue;
        auto record = std::make_shared<T>();
        Engine::ReadFields(*record, *data, Engine::FieldSource{file, {}, kind});
        if (named) named(*record, file);
        out.push_back(std::move(record));
    }
    return out;
}

} // namespace Qorv
