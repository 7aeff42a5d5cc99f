/*
 * Puts a RecordIndex<int> and a std::map through the same changes and compares them by lookup,
 * size and iteration, then fixes what an empty index and an empty key answer.
 */
#include "data/RecordIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

// Inserts, replacements and erases in a random order must leave exactly what a plain map holds:
// an erase that shifts the wrong key back makes later lookups miss.
TEST(RecordIndex, AgreesWithAPlainMapUnderRandomChanges) {
    Qorv::RecordIndex<int> index;
    std::map<std::string, int> model;
    // The fixed seed repeats the same sequence on each run, so a failing key can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        // With 500 keys over 20000 steps, keys are often replaced, erased and inserted again.
        std::string key = std::to_string(random() % 500);
        if (random() % 3 == 0) {
            EXPECT_EQ(index.Erase(key), model.erase(key) == 1) << key;
        } else {
            index.Set(key, step);
            model[key] = step;
        }
        if (step % 1000 == 0) {
            ASSERT_EQ(index.Size(), model.size());
            for (int k = 0; k < 500; ++k) {
                std::string probe = std::to_string(k);
                auto expected = model.find(probe);
                const int* found = index.Find(probe);
                ASSERT_EQ(found != nullptr, expected != model.end()) << probe;
                if (found) {
                    EXPECT_EQ(*found, expected->second) << probe;
                }
            }
        }
    }
    std::map<std::string, int> walked;
    for (const auto& entry : index) walked[entry.key] = entry.value;
    EXPECT_EQ(walked, model);
}

TEST(RecordIndex, EmptyIndexAndEmptyKey) {
    Qorv::RecordIndex<int> index;
    EXPECT_EQ(index.Find("a"), nullptr);
    EXPECT_FALSE(index.Erase("a"));
    EXPECT_EQ(index.begin(), index.end());
    index.Set("", 4);
    EXPECT_EQ(index.Get(""), 4);
    // A missing key reads as 0, just like a stored 0; Find tells them apart.
    EXPECT_EQ(index.Get("none"), 0);
}

} // namespace
