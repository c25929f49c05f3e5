/*
 * Checks that numbers, dates and time spans turn into the expected text and, where a parser
 * exists, back again. Tests start from a culture with a decimal comma and the day first, and two
 * of them switch the device to the American one halfway.
 */
#include "engine/data/Format.h"

#include "engine/data/DateTime.h"
#include "engine/platform/Device.h"
#include "support/Play.h"

using namespace engine;

TEST(FormatNumber, FollowsThePatternAndTheCulture) {
    // Halves round away from zero, as -999.5 shows. 2.675 gives 2,68 although its binary value
    // lies slightly below, and a value that rounds to zero loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "N0", "1.234.568"}, {-999.5, "N0", "-1.000"}, {800, "N0", "800"},    {2.675, "0.00", "2,68"},
        {-0.001, "F2", "0,00"},         {7, "00", "07"},          {1.50, "0.##", "1,5"}, {0.25, "", "0,25"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text);
    EXPECT_EQ(FormatNumber(0.1f), "0,1");

    Device::Current().culture = Culture::American();
    EXPECT_EQ(FormatNumber(1234.5, "N2"), "1,234.50");
}

TEST(DateTime, IsoTextRoundTripsWithAndWithoutAZone) {
    for (const char* text :
         {"0001-01-01T00:00:00.0000000", "2024-02-29T23:59:59.1234567-03:00", "9999-12-31T23:59:59.9999999Z"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToText("O"), text);
    }
    // Ticks are 100 ns counted from year 1: 719,162 days of 864,000,000,000 ticks.
    EXPECT_EQ(DateTime::Parse("1970-01-01").value().ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse("2024-05-01T22:30:00-03:00")->ToUtc().ToText("O"), "2024-05-02T01:30:00.0000000Z");
    for (const char* text : {"", "<html>", "2023-02-29T00:00:00", "2024-05-01T24:00:00", "2024-05-01T10:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, GeneralTextFollowsTheCulture) {
    const DateTime time = DateTime::From(2024, 5, 1, 13, 4, 5).value();
    EXPECT_EQ(time.ToText(), "01/05/2024 13:04:05");
    // Text reads back only under the culture that wrote it: 01/05 is the first of May here, 5/1
    // below.
    EXPECT_EQ(DateTime::Parse(time.ToText()), time);
    EXPECT_EQ(time.ToText("MM-dd-yy (HH-mm-ss)"), "05-01-24 (13-04-05)");

    Device::Current().culture = Culture::American();
    EXPECT_EQ(time.ToText(), "5/1/2024 1:04:05 PM");
    EXPECT_EQ(DateTime::Parse(time.ToText()), time);
}

TEST(DateTime, SpansRoundTripAndSumsStayInTheCalendar) {
    // 3723.5 s are 1 h, 2 min and 3.5 s.
    const TimeSpan span = -(TimeSpan::FromDays(2) + TimeSpan::FromSeconds(3723.5));
    EXPECT_EQ(span.ToText(), "-2.01:02:03.5000000");
    EXPECT_EQ(TimeSpan::Parse(span.ToText()), span);
    // Sums stop at the ends of the calendar instead of wrapping.
    EXPECT_EQ((DateTime{} + span).ticks, 0);
    EXPECT_EQ((DateTime::Now() + TimeSpan::FromDays(1e30)).Year(), 9999);
}

TEST(DateTime, SpansFollowTheirPatterns) {
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromSeconds(3723.5);
    EXPECT_EQ(span.Format("d' Days 'hh\\:mm\\:ss"), "2 Days 01:02:03");
    // The pattern alone decides what is shown: neither the sign nor the two days appear.
    EXPECT_EQ((-span).Format("hh\\:mm\\:ss"), "01:02:03");
    EXPECT_EQ(TimeSpan::FromSeconds(59).Format("h\\:m\\:s"), "0:0:59");
    for (const char* broken : {"hh:mm 'open", "yy", "hhh", "trailing\\"}) EXPECT_EQ(span.Format(broken), "") << broken;
}

TEST(DateTime, TheSimulatedWallClockFollowsRealTime) {
    DateTime::SimulateWallClock(DateTime::From(2024, 12, 31, 23, 59, 59).value());
    Time::SetScale(0);
    // Makes 1.5 s of real time, which crosses midnight although game time stands still.
    test::PlayFrames(12, 0.125f);
    EXPECT_EQ(DateTime::Now().ToText("O"), "2025-01-01T00:00:00.5000000");
}
