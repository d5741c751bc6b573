/*
 * Converts texts between UTF-8 and UTF-16 with JavaText, without a Java machine. Valid texts must
 * survive both directions unchanged, while malformed input must turn into U+FFFD instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/jvm/native/JavaText.h"

namespace {

struct Conversion {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// The game's texts are UTF-8 and Chinese; Java's strings are UTF-16.
TEST(JavaTextTest, TextsCrossToJavaAndBackUnchanged) {
    // The emoji needs a surrogate pair: four bytes become D83D DE00. The text with a NUL is built
    // with its length, as it would otherwise end after "a".
    const Conversion cases[] = {
        {"plain", "doLog 104", u"doLog 104"},
        {"Chinese", "\xE8\xB4\xAD\xE4\xB9\xB0\xE6\x88\x90\xE5\x8A\x9F", u"\u8D2D\u4E70\u6210\u529F"},
        {"outside the basic plane", "\xF0\x9F\x98\x80!", u"\xD83D\xDE00!"},
        {"a NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(JavaText::fromUtf8(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(JavaText::toUtf8(c.utf16), c.utf8) << c.what;
    }
}

TEST(JavaTextTest, WhatIsNotUtf8OrUtf16BecomesTheReplacementCharacter) {
    // A malformed sequence gives one replacement character as a whole, not one per byte: the four
    // bytes past U+10FFFF become a single U+FFFD.
    const Conversion broken[] = {
        {"a stray byte", "a\xFF" "b", u"a\uFFFDb"},
        {"a cut sequence at the end", "a\xE4\xB8", u"a\uFFFD"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
    };
    // Checked in one direction only, since the replacement character no longer tells which bytes
    // it stood for.
    for (const Conversion& c : broken) EXPECT_EQ(JavaText::fromUtf8(c.utf8), c.utf16) << c.what;

    EXPECT_EQ(JavaText::toUtf8(u"x\xD83D"), "x\xEF\xBF\xBD") << "a high surrogate alone";
    EXPECT_EQ(JavaText::toUtf8(u"\xDE00y"), "\xEF\xBF\xBDy") << "a low surrogate alone";
}

}  // namespace
