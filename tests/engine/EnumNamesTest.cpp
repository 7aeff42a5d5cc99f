/*
 * Checks the table QORV_ENUM builds for an enum: value to text, text to value, count, order and
 * membership. Sample has a negative, a gap and a hexadecimal value.
 */
#include "engine/EnumNames.h"

#include <gtest/gtest.h>

namespace {

QORV_ENUM(Sample, int, Minus = -1, Zero = 0, Seven = 7, Big = 0x10)

TEST(EnumNames, NamesValuesAndParsing) {
    EXPECT_EQ(ToString(Sample::Minus), "Minus");
    EXPECT_EQ(ToString(Sample::Big), "Big");
    // 3 falls in the gap between Zero and Seven, so its digits stand in for a name.
    EXPECT_EQ(ToString(static_cast<Sample>(3)), "3");
    EXPECT_EQ(Engine::EnumNames<Sample>::Count(), 4u);
    EXPECT_EQ(Engine::EnumNames<Sample>::Values()[2], Sample::Seven);
    EXPECT_EQ(static_cast<int>(Sample::Big), 16);
    EXPECT_EQ(Engine::EnumNames<Sample>::Parse("Seven"), Sample::Seven);
    EXPECT_FALSE(Engine::EnumNames<Sample>::Parse("seven").has_value());
    EXPECT_EQ(Engine::EnumNames<Sample>::ParseIgnoreCase("sEVEN"), Sample::Seven);
    EXPECT_FALSE(Engine::EnumNames<Sample>::ParseIgnoreCase("Eight").has_value());
    EXPECT_TRUE(Engine::EnumNames<Sample>::IsDefined(Sample::Zero));
    EXPECT_FALSE(Engine::EnumNames<Sample>::IsDefined(static_cast<Sample>(5)));
}

} // namespace
