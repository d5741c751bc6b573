/*
 * Pins down how the ParseUtils functions turn element text into ints, floats, bools, points and
 * rectangles. Each table-driven test gives the output variable a recognisable start value, calls
 * the parser and compares three things: the returned result, the found flag and the value. A
 * rejected text must return false, leave found unset and keep the start value. The last test
 * covers a flag that was already set by an earlier text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/battle/content/ParseUtils.h"

namespace {

// The value is compared when accepted is true; for a rejected text it is a filler.
struct IntCase {
    std::string text;
    bool accepted;
    int value;
};

TEST(ParseUtilsTest, IntsReadLikeScanfAndRejectWhatIsNotANumberOrTooBig) {
    // Leading whitespace is skipped and reading stops at the first character that doesn't fit, so
    // "12abc" gives 12, "7.9" gives 7 and "0x10" gives 0. "- 5" fails because no digit follows the
    // sign directly. 2147483648 is one more than INT_MAX and is rejected, not clamped.
    const std::vector<IntCase> cases = {
        {"12", true, 12},           {"12abc", true, 12},      {"  \n\t-7", true, -7},  {"+3", true, 3},
        {"7.9", true, 7},           {"0x10", true, 0},         {"2147483647", true, 2147483647},
        {"-2147483648", true, INT_MIN}, {"2147483648", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0},             {"abc", false, 0},         {"- 5", false, 0},       {"\n", false, 0},
    };
    for (const IntCase& c : cases) {
        // No case expects 41, so an untouched value can't be mistaken for a parsed one.
        int value = 41;
        bool found = false;
        EXPECT_EQ(ParseUtils::parseTagIntValue(c.text, value, found, "Hp"), c.accepted) << "'" << c.text << "'";
        EXPECT_EQ(found, c.accepted) << "'" << c.text << "'";
        EXPECT_EQ(value, c.accepted ? c.value : 41) << "'" << c.text << "'";
    }
}

struct RangedCase {
    std::string text;
    int min;
    int max;
    bool accepted;
};

TEST(ParseUtilsTest, RangedIntsIncludeBothEnds) {
    // The last two arguments are inclusive limits: 100 passes for 0 to 100 and 101 does not.
    // Trailing text is still ignored, so "5x" counts as 5.
    const std::vector<RangedCase> cases = {
        {"0", 0, 100, true},   {"100", 0, 100, true}, {"101", 0, 100, false}, {"-1", 0, 9, false},
        {"9", 0, 9, true},     {"10", 0, 9, false},   {"5x", 0, 9, true},     {"x5", 0, 9, false},
    };
    for (const RangedCase& c : cases) {
        int value = -99;
        bool found = false;
        EXPECT_EQ(ParseUtils::parseTagIntValue(c.text, value, found, "Type", c.min, c.max), c.accepted) << c.text;
        EXPECT_EQ(found, c.accepted) << c.text;
        // The conditional evaluates std::stoi for accepted texts alone, so "x5", on which it would
        // throw, never reaches it. For "5x" it reads 5, as the parser must.
        EXPECT_EQ(value, c.accepted ? std::stoi(c.text) : -99) << c.text;
    }
}

struct FloatCase {
    std::string text;
    bool accepted;
    float value;
};

TEST(ParseUtilsTest, FloatsReadLikeScanfAndMustBeFinite) {
    // "nan" and "inf" are texts that scanf would read, yet they must be refused. "1e99" is refused
    // too, as it lies beyond the largest float, about 3.4e38.
    const std::vector<FloatCase> cases = {
        {"0.25", true, 0.25f}, {" 1.5s", true, 1.5f},  {"-3", true, -3.0f}, {"1e2", true, 100.0f},
        {".5", true, 0.5f},    {"", false, 0},         {"s1", false, 0},     {"nan", false, 0},
        {"inf", false, 0},     {"-INFINITY", false, 0}, {"1e99", false, 0},
    };
    for (const FloatCase& c : cases) {
        float value = 7.0f;
        bool found = false;
        EXPECT_EQ(ParseUtils::parseTagFloatValue(c.text, value, found, "Speed"), c.accepted) << c.text;
        EXPECT_EQ(found, c.accepted) << c.text;
        EXPECT_FLOAT_EQ(value, c.accepted ? c.value : 7.0f) << c.text;
    }
}

struct BoolCase {
    std::string text;
    bool accepted;
    bool value;
};

TEST(ParseUtilsTest, BoolsAreTheWholeTextInAnyCaseWithoutTrimming) {
    // The last text needs its explicit length of 6: built from the literal alone, the string would
    // end at the zero character and become a plain "true".
    const std::vector<BoolCase> cases = {
        {"1", true, true},     {"true", true, true},   {"True", true, true},    {"TRUE", true, true},
        {"0", true, false},    {"false", true, false}, {"FaLsE", true, false},  {" true", false, false},
        {"true ", false, false}, {"yes", false, false}, {"2", false, false},    {"", false, false},
        {"01", false, false},  {std::string("true\0x", 6), false, false},
    };
    for (const BoolCase& c : cases) {
        // Both start values are tried, because with one alone a parser that wrongly wrote that
        // same value on failure, or wrote nothing on success, could pass.
        for (const bool before : {false, true}) {
            bool value = before;
            bool found = false;
            EXPECT_EQ(ParseUtils::parseTagBoolValue(c.text, value, found, "Through"), c.accepted) << c.text;
            EXPECT_EQ(found, c.accepted) << c.text;
            EXPECT_EQ(value, c.accepted ? c.value : before) << c.text;
        }
    }
}

struct PointCase {
    std::string text;
    bool accepted;
    eng::Vec2 value;
};

TEST(ParseUtilsTest, PointsNeedTwoNumbersWithTheCommaRightAfterTheFirst) {
    // Spaces are skipped before a number but not before the comma, so "10, 20" passes and "10 ,20"
    // fails. Text after the second number is ignored: "3,4,5" gives (3, 4).
    const std::vector<PointCase> cases = {
        {"10,20", true, {10, 20}},  {"10, 20", true, {10, 20}},  {" -1.5,2.5", true, {-1.5f, 2.5f}},
        {"3,4,5", true, {3, 4}},    {"10 ,20", false, {}},       {"10", false, {}},
        {"10,", false, {}},         {",20", false, {}},          {"1,nan", false, {}},
    };
    for (const PointCase& c : cases) {
        // For "1,nan" the first number is good and the second is not; the point must still be (-1,
        // -1), so neither half may be stored early.
        eng::Vec2 value{-1, -1};
        bool found = false;
        EXPECT_EQ(ParseUtils::parseTagPointValue(c.text, value, found, "Pos"), c.accepted) << c.text;
        EXPECT_EQ(found, c.accepted) << c.text;
        EXPECT_EQ(value, c.accepted ? c.value : eng::Vec2(-1, -1)) << c.text;
    }
}

struct RectCase {
    std::string text;
    bool accepted;
    eng::Rect value;
};

TEST(ParseUtilsTest, RectanglesNeedFourNumbers) {
    const std::vector<RectCase> cases = {
        {"-20,-20,27,38", true, {-20, -20, 27, 38}}, {"1, 2, 3, 4", true, {1, 2, 3, 4}},
        {"1,2,3", false, {}},                        {"1,2,3,x", false, {}},
        {"1;2;3;4", false, {}},                      {"", false, {}},
    };
    for (const RectCase& c : cases) {
        // "1,2,3,x" fails at its fourth number, and all four fields must still be 9.
        eng::Rect value{9, 9, 9, 9};
        bool found = false;
        EXPECT_EQ(ParseUtils::parseTagRectValue(c.text, value, found, "CollideArea"), c.accepted) << c.text;
        EXPECT_EQ(found, c.accepted) << c.text;
        EXPECT_EQ(value, c.accepted ? c.value : eng::Rect(9, 9, 9, 9)) << c.text;
    }
}

// Parsing sets the flag on success and doesn't clear it on failure. A value already read therefore
// survives a later piece of text that holds just a line break.
TEST(ParseUtilsTest, AFailedParseLeavesAnEarlierFoundFlagSet) {
    int value = 0;
    bool found = false;
    ASSERT_TRUE(ParseUtils::parseTagIntValue("5", value, found, "Hp"));
    EXPECT_FALSE(ParseUtils::parseTagIntValue("\n", value, found, "Hp"));
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 5);
}

}  // namespace
