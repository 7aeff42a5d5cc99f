#include "engine/Callbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Callbacks, CallsInOrderAndRemovesByToken) {
    Engine::Callbacks<int> list;
    std::vector<std::string> calls;
    Engine::CallbackToken a = list.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    list.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(list.Add(nullptr), 0u);
    list.Invoke(1);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(a));
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(Callbacks, ChangesDuringAnInvokeAreDefined) {
    Engine::Callbacks<> list;
    std::vector<std::string> calls;
    Engine::CallbackToken second = 0;
    list.Add([&] {
        calls.push_back("first");
        // Added now: heard from the next invoke on. Removed now: not called any more.
        list.Add([&] { calls.push_back("late"); });
        list.Remove(second);
    });
    second = list.Add([&] { calls.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Callbacks, AHandlerMayDestroyTheList) {
    auto list = std::make_unique<Engine::Callbacks<>>();
    int after = 0;
    list->Add([&] { list.reset(); });
    list->Add([&] { ++after; });
    list->Invoke();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Callbacks, ACopyStartsEmpty) {
    Engine::Callbacks<> list;
    int calls = 0;
    list.Add([&] { ++calls; });
    Engine::Callbacks<> copy(list);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(copy.Empty());
}

} // namespace
