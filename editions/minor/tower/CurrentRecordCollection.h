#pragma once

#include "core/files/ReferenceType.h"
#include "data/player/DataCollection.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Qorv {

/// A player collection of which one record is the current one (the skin worn, the season
/// played), with the draws and the gallery lookup the round and the windows use. T gives
/// Current(), SetCurrent(bool) (which announces a change) and GalleryId().
template <class T, ReferenceType Kind>
class CurrentRecordCollection : public DataCollectionOf<T, Kind> {
public:
    /// The records of class T, in list order.
    std::vector<T*> Records() const {
        std::vector<T*> out;
        for (const auto& item : this->Items())
            if (auto* record = dynamic_cast<T*>(item.get())) out.push_back(record);
        return out;
    }
    /// The first record in list order whose current flag is set; nullptr when none is.
    T* Current() const {
        for (T* record : Records())
            if (record->Current()) return record;
        return nullptr;
    }
    /// Every record's current flag becomes (it is the given record); each record whose flag
    /// changes announces it. nullptr clears every flag.
    void SetCurrent(const T* current) {
        for (T* record : Records()) record->SetCurrent(record == current);
    }
    /// A uniformly drawn record; nullptr for an empty collection.
    T* Random() const { return Draw(Records()); }
    /// A uniformly drawn record that inScene does not hold; nullptr when it holds every record.
    T* GetRandom(const std::vector<T*>& inScene) const {
        std::vector<T*> free;
        for (T* record : Records())
            if (std::find(inScene.begin(), inScene.end(), record) == inScene.end()) free.push_back(record);
        return Draw(free);
    }
    /// The first record whose designer galleryId is the given one; nullptr when none is.
    T* GetById(int galleryId) const {
        const std::vector<T*> records = Records();
        Engine::Log::Info("In Items with length " + std::to_string(records.size()) + " get elem by id = " +
                          std::to_string(galleryId));
        for (T* record : records) {
            if (record->GalleryId() != galleryId) continue;
            Engine::Log::Info("Check id: " + std::to_string(record->GalleryId()) +
                              " galleryId: " + std::to_string(galleryId));
            return record;
        }
        return nullptr;
    }
    /// Index of the record in the list, -1 when absent.
    int IndexOf(const T* record) const {
        const std::vector<T*> records = Records();
        const auto found = std::find(records.begin(), records.end(), record);
        return found == records.end() ? -1 : static_cast<int>(found - records.begin());
    }

private:
    static T* Draw(const std::vector<T*>& from) {
        if (from.empty()) return nullptr;
        return from[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(from.size())))];
    }
};

} // namespace Qorv
