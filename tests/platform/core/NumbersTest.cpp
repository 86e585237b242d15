/*
 * Pins the edges of number parsing, saturating arithmetic and tick-based times: malformed text
 * yields no value, while results out of range stop at the nearest limit.
 */
#include "platform/core/Numbers.h"

#include "platform/core/DateTime.h"
#include "support/ProcessTest.h"

TEST(NumbersTest, ParsesOnlyWholeTextInRange) {
    EXPECT_EQ(ParseNumber<int32_t>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5"), -1.5f);
    // An integer takes no fraction, so "1.0" is refused, and 2147483648 is one above INT32_MAX.
    for (const char* text : {"", " ", "1x", "+-1", "1.0", "2147483648"})
        EXPECT_EQ(ParseNumber<int32_t>(text), std::nullopt) << text;
}

TEST(NumbersTest, SaturatesAndRoundsHalvesToEven) {
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(RoundToInt(-1e30), INT32_MIN);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(DateTimeTest, StaysWithinItsRange) {
    EXPECT_EQ(DateTime::FromUnixSeconds(1704067200).TicksText(), "638396640000000000");
    // A default time holds 0 ticks, which is also the lower limit, so going back a second leaves
    // it there.
    EXPECT_EQ(DateTime{}.AddSeconds(-1).Ticks, 0);
    EXPECT_EQ(DateTime{DateTime::MaxTicks}.AddSeconds(1e300).Ticks, DateTime::MaxTicks);
    for (const char* text : {"-1", "3155378976000000000", "soon"})
        EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
}
