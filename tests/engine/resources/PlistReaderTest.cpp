/*
 * Checks that PlistReader turns a property list into a tree of PlistValue objects, and that
 * anything malformed gives the none value with a reason. Most tests write only the inner elements,
 * let plist() wrap them into a full document and pass that to read(). The tree is then checked
 * through its conversions, which answer a fallback instead of failing. The last test reads from a
 * file, through the content root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/TempFolder.h"
#include "engine/resources/PlistReader.h"

namespace {

using eng::PlistReader;
using eng::PlistValue;
using Type = PlistValue::Type;

// The body goes in unchecked, so a case can also pass two values, or none, to get a document whose
// root is wrong inside.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Passes the size along with the data, so documents with NUL bytes reach the parser whole.
PlistValue read(const std::string& document, std::string* error = nullptr) {
    return PlistReader::parse(document.data(), document.size(), error);
}

// Each case is put through all four conversions, so it checks the type's own value and also which
// other types answer the fallback.
TEST(PlistReaderTest, EachValueTypeReads) {
    struct Case {
        const char* body;
        Type type;
        std::string text;
        long long integer;
        double real;
        bool flag;
    };
    // A backslash followed by n stays two characters, and the space after B is kept. Numbers, in
    // contrast, may have white space around them and a leading plus sign.
    const Case cases[] = {
        {"<string>A\\nB </string>", Type::String, "A\\nB ", 0, 0, false},
        {"<string>&lt;武器&gt; &amp;</string>", Type::String, "<武器> &", 0, 0, false},
        {"<string/>", Type::String, "", 0, 0, false},
        {"<integer>-42</integer>", Type::Integer, "", -42, -42.0, false},
        {"<integer> +7\n</integer>", Type::Integer, "", 7, 7.0, false},
        {"<integer>9223372036854775807</integer>", Type::Integer, "", std::numeric_limits<long long>::max(), 9.223372036854775807e18, false},
        {"<real>2.5</real>", Type::Real, "", 2, 2.5, false},
        {"<real>-1e3</real>", Type::Real, "", -1000, -1000.0, false},
        {"<real>7</real>", Type::Real, "", 7, 7.0, false},
        {"<true/>", Type::Boolean, "", 0, 0, true},
        {"<false></false>", Type::Boolean, "", 0, 0, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const PlistValue value = read(plist(c.body), &error);
        ASSERT_EQ(value.type(), c.type) << c.body << ": " << error;
        EXPECT_EQ(value.asString("none"), c.type == Type::String ? c.text : "none") << c.body;
        // Integers and reals convert into each other, so <real>2.5</real> gives 2 here. Strings
        // and booleans give the fallback, which makes their 0 entries in the table unused.
        EXPECT_EQ(value.asInteger(-99), c.type == Type::Boolean || c.type == Type::String ? -99 : c.integer) << c.body;
        // The largest long long has no exact double; the value read and the number in the table
        // both round to 2 to the 63rd.
        EXPECT_DOUBLE_EQ(value.asReal(-99.0), c.type == Type::Boolean || c.type == Type::String ? -99.0 : c.real) << c.body;
        // The fallback is the opposite of the expected flag, so a boolean that fell back would be
        // noticed.
        EXPECT_EQ(value.asBoolean(!c.flag), c.type == Type::Boolean ? c.flag : !c.flag) << c.body;
    }
}

TEST(PlistReaderTest, DictsAndArraysNest) {
    const PlistValue root = read(plist(
        "<dict>\n"
        "  <key>texture</key><string>frames/hero.png</string>\n"
        "  <key>frames</key>\n"
        "  <dict>\n"
        "    <key>hero_00.png</key><dict><key>x</key><integer>4</integer><key>w</key><integer>16</integer></dict>\n"
        "  </dict>\n"
        "  <key>list</key><array><integer>1</integer><array/><string>two</string><dict/></array>\n"
        "  <key></key><true/>\n"
        "</dict>"));
    ASSERT_EQ(root.type(), Type::Dict);
    // The four keys are texture, frames, list and the empty one, which is a valid key.
    EXPECT_EQ(root.asDict().size(), 4u);
    EXPECT_EQ(root["texture"].asString(), "frames/hero.png");
    EXPECT_EQ(root["frames"]["hero_00.png"]["x"].asInteger(), 4);
    EXPECT_EQ(root["frames"]["hero_00.png"]["w"].asInteger(), 16);
    // A missing key gives none instead of an error, which is what lets lookups be chained without
    // a check at each level.
    EXPECT_TRUE(root["frames"]["hero_00.png"]["h"].isNone());
    EXPECT_TRUE(root[""].asBoolean());

    // Refers into root, so root has to stay alive while the list is used.
    const PlistValue::Array& list = root["list"].asArray();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].asInteger(), 1);
    EXPECT_EQ(list[1].type(), Type::Array);
    EXPECT_TRUE(list[1].asArray().empty());
    EXPECT_EQ(list[2].asString(), "two");
    EXPECT_EQ(list[3].type(), Type::Dict);
}

TEST(PlistReaderTest, RepeatedKeyKeepsTheLaterValue) {
    const PlistValue root = read(plist("<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>"));
    // The second value replaces the first; the dict does not hold both.
    EXPECT_EQ(root.asDict().size(), 1u);
    EXPECT_EQ(root["k"].asInteger(), 2);
}

TEST(PlistReaderTest, ConversionsAnswerTheFallbackForOtherTypes) {
    // The text looks like a number but is not parsed as one.
    const PlistValue text = PlistValue::makeString("12");
    EXPECT_EQ(text.asInteger(5), 5);
    EXPECT_TRUE(text.asDict().empty());
    EXPECT_TRUE(text.asArray().empty());
    EXPECT_TRUE(text["any"].isNone());
    // Indexing none gives none again, so a chain may go on past the first missing key.
    EXPECT_TRUE(PlistValue()["any"].isNone());
    EXPECT_EQ(PlistValue::makeInteger(3).asString("fallback"), "fallback");

    struct RealCase {
        double real;
        long long integer;
    };
    // Reals are cut towards zero, so -2.9 gives -2. NaN, the infinity and values beyond long long
    // give the fallback, because casting them would be undefined behaviour in C++. The lowest long
    // long is a power of two, so it is exact as a double and must still convert.
    const RealCase reals[] = {
        {2.9, 2}, {-2.9, -2}, {1e300, -1}, {-1e300, -1}, {std::nan(""), -1},
        {std::numeric_limits<double>::infinity(), -1}, {-9223372036854775808.0, std::numeric_limits<long long>::min()},
    };
    for (const RealCase& c : reals) {
        EXPECT_EQ(PlistValue::makeReal(c.real).asInteger(-1), c.integer) << c.real;
    }
}

TEST(PlistReaderTest, MalformedInputReadsAsNoneWithTheReason) {
    struct Case {
        const char* what;
        std::string document;
        const char* reason;
    };
    // Each reason is only a part of the expected message, so the rest of the wording is free to
    // change. The "truncated" case asks just for a line number. The length of 12 in the "binary"
    // case keeps the bytes after its leading NUL.
    const Case cases[] = {
        {"root is not plist", "<dict/>", "the root element is <dict>"},
        {"unsupported element", plist("<data>AAAA</data>"), "unsupported element <data>"},
        {"key without a value", plist("<dict><key>a</key></dict>"), "key \"a\" has no value"},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>"), "key \"a\" has no value"},
        {"value without a key", plist("<dict><string>x</string></dict>"), "<string> in a dict without a key"},
        {"key outside a dict", plist("<array><key>a</key></array>"), "<key> outside a dict"},
        {"two values", plist("<true/><false/>"), "more than one value"},
        {"no value", plist(""), "holds no value"},
        {"nested plist", plist("<plist/>"), "<plist> inside another element"},
        {"element inside text", plist("<string>a<dict/></string>"), "<dict> inside a text element"},
        {"stray text", plist("<array>loose</array>"), "text \"loose\" between elements"},
        {"integer with letters", plist("<integer>12abc</integer>"), "<integer> holds \"12abc\""},
        {"empty integer", plist("<integer></integer>"), "<integer> holds \"\""},
        {"integer with a fraction", plist("<integer>7.9</integer>"), "<integer> holds \"7.9\""},
        {"integer overflow", plist("<integer>99999999999999999999</integer>"), "<integer> holds"},
        {"two signs", plist("<integer>+-5</integer>"), "<integer> holds \"+-5\""},
        {"real with letters", plist("<real>abc</real>"), "<real> holds \"abc\""},
        {"true with text", plist("<true>yes</true>"), "<true> holds \"yes\""},
        {"truncated", plist("<dict><key>a</key><integer>1</integer>").substr(0, 150), "line "},
        {"binary", std::string("\0\x01\x02\xff garbage", 12), "not well-formed"},
        {"empty", "", "no element found"},
    };
    for (const Case& c : cases) {
        // New for each case, so a reason left by the case before cannot satisfy the check.
        std::string error;
        EXPECT_TRUE(read(c.document, &error).isNone()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PlistReaderTest, NestingIsAcceptedUpToTheLimit) {
    // Puts the given number of empty arrays inside one another, all closed properly, so depth is
    // the only thing that can be refused.
    const auto nested = [](int depth) {
        std::string body;
        for (int i = 0; i < depth; ++i) body += "<array>";
        for (int i = 0; i < depth; ++i) body += "</array>";
        return plist(body);
    };
    EXPECT_EQ(read(nested(PlistReader::kMaxDepth)).type(), Type::Array);
    std::string error;
    EXPECT_TRUE(read(nested(PlistReader::kMaxDepth + 1), &error).isNone());
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // Far past the limit the answer must still be none; a reader that recursed to the bottom first
    // could run out of stack.
    EXPECT_TRUE(read(nested(100000)).isNone());
}

TEST(PlistReaderTest, EveryTruncationOfAPlistReadsAsNone) {
    const std::string document = plist("<dict><key>a</key><array><real>1.5</real><string>x</string></array></dict>");
    // Without this check the loop would prove nothing if the whole document were refused as well.
    ASSERT_FALSE(read(document).isNone());
    // The document ends in a newline after </plist>. The loop stops two bytes short of the full
    // size, so its longest piece lacks the final ">"; one byte more would be a complete plist.
    for (std::size_t size = 0; size < document.size() - 1; ++size) {
        EXPECT_TRUE(PlistReader::parse(document.data(), size).isNone()) << "first " << size << " bytes";
    }
}

TEST(PlistReaderTest, ReadFileGoesThroughTheContentRoot) {
    TempFolder folder;
    folder.write("cfg.plist", plist("<dict><key>cfgInt_splashType</key><integer>1</integer></dict>"));
    folder.becomeContentRoot();

    EXPECT_EQ(PlistReader::readFile("cfg.plist")["cfgInt_splashType"].asInteger(), 1);
    std::string error;
    EXPECT_TRUE(PlistReader::readFile("str.plist", &error).isNone());
    // The error names the full path, which shows where the reader looked.
    EXPECT_EQ(error, "cannot read " + folder.pathOf("str.plist"));
}

}  // namespace
