/*
 * Pins down how a list of handlers behaves when it changes while it is being called. Handlers run
 * in the order they were added and leave by token or through a connection object that removes them
 * when it ends. Handlers may add, remove or even destroy the list during a call, and connections
 * may outlive it.
 */
#include "engine/Callbacks.h"
#include "engine/Connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

TEST(Callbacks, CallsInOrderAndRemovesByToken) {
    Engine::Callbacks<int> list;
    std::vector<std::string> calls;
    Engine::CallbackToken a = list.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    list.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // An empty handler is not added and gets token 0, so 0 can stand for no handler.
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
    // The token is assigned before the invoke, so the first handler removes this one before its
    // turn comes.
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
    // Destroys the list from inside its own call; the handler after it must then not run.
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

TEST(Callbacks, AConnectionRemovesItsHandlerWhenItGoes) {
    Engine::Callbacks<int> list;
    std::vector<int> seen;
    {
        Engine::Connection connection = list.Connect([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(connection.Connected());
        list.Invoke(1);
        Engine::Connection moved = std::move(connection);
        // Moving hands the duty to remove over to the new object, so the handler is still called
        // with 2 and goes only when the block ends.
        EXPECT_FALSE(connection.Connected());
        list.Invoke(2);
    }
    list.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Connect(nullptr).Connected());
}

TEST(Callbacks, AConnectionOutlivingItsListOrDisconnectingInAnInvokeIsSafe) {
    Engine::Connection survivor;
    {
        Engine::Callbacks<> list;
        int calls = 0;
        Engine::Connection self;
        self = list.Connect([&] {
            ++calls;
            self.Disconnect();
        });
        survivor = list.Connect([&] { ++calls; });
        list.Invoke();
        list.Invoke();
        // The first invoke calls both handlers, the second only the one still connected: 2 + 1 =
        // 3.
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(list.Count(), 1u);
    }
    EXPECT_FALSE(survivor.Connected());
    survivor.Disconnect();
}

} // namespace
