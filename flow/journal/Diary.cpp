/*
 * Searches the id lists linearly and keeps them in arrival order, so an id switched off and on
 * again moves to the end of current.
 */
#include "flow/journal/Diary.h"

namespace Qorv::QUESTS {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void Erase(std::vector<int32_t>& list, int32_t id) { list.erase(std::remove(list.begin(), list.end(), id), list.end()); }

} // namespace

void Diary::Switch(int32_t id) {
    if (!Contains(quests, id)) quests.push_back(id);
    // Switching off leaves the id in quests, so it stays available.
    if (Contains(current, id))
        Erase(current, id);
    else
        current.push_back(id);
}

void Diary::Complete(int32_t id) {
    Erase(quests, id);
    Erase(current, id);
    completed.push_back(id);
}

} // namespace Qorv::QUESTS
