/*
 * Pins the member counts and chosen numeric values of three enums, and checks name lookup in both
 * directions, so adding, removing or renumbering members is caught here.
 */
#include "core/bus/Message.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"

#include <gtest/gtest.h>

using namespace Qorv;
using Engine::EnumNames;

TEST(CoreEnums, CountsAndContractNumbers) {
    EXPECT_EQ(EnumNames<StaticType>::Count(), 92u);
    EXPECT_EQ(EnumNames<Message>::Count(), 208u);
    EXPECT_EQ(EnumNames<ReferenceType>::Count(), 45u);
    EXPECT_EQ(static_cast<int>(StaticType::StaticPattern), 23);
    EXPECT_EQ(static_cast<int>(StaticType::HintWindow), 904);
    // Message values start below zero, so code indexing by message cannot assume a non-negative
    // number.
    EXPECT_EQ(static_cast<int>(Message::None), -1);
    EXPECT_EQ(static_cast<int>(Message::DestroyStatic), 164);
    EXPECT_EQ(static_cast<int>(Message::NextLocationFirstLevel), 906);
    EXPECT_EQ(static_cast<int>(ReferenceType::PermatentBonuses), 105);
    EXPECT_EQ(ToString(StaticType::Files), "Files");
    EXPECT_EQ(EnumNames<Message>::ParseIgnoreCase("profileloaded"), Message::ProfileLoaded);
}
