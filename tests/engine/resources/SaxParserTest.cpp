/*
 * Checks which call-backs SaxParser makes, in which order, and how it fails. The Recorder delegate
 * turns the call-backs into a list of strings that tests compare with the expected list. On
 * malformed input the parser returns false with a reason, but the call-backs made up to that point
 * have already happened. The remaining tests cover large, deep and self-expanding documents, and
 * reading through the content root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/resources/SaxParser.h"

namespace {

using eng::SaxParser;

// Writes the call-backs down as a list: "<name k=v>", "</name>" and the
// text, with consecutive text pieces joined (their split is the parser's).
class Recorder : public eng::SaxDelegate {
public:
    void startElement(const char* name, const char** attributes) override {
        std::string event = std::string("<") + name;
        // The attributes are one flat list of name, value, name, value, closed by a null pointer,
        // hence the steps of two. The pair Kind and ak becomes " Kind=ak".
        for (const char** a = attributes; a && *a; a += 2) event += std::string(" ") + a[0] + "=" + a[1];
        push(event + ">");
    }
    void endElement(const char* name) override { push(std::string("</") + name + ">"); }
    void textHandler(const char* text, int length) override {
        ++pieces;
        EXPECT_GT(length, 0);
        // Only the first piece after a tag opens a new entry; the pieces after it are appended to
        // that entry.
        if (!inText) events.emplace_back();
        // The text is taken by its length, without relying on a terminator.
        events.back().append(text, static_cast<std::size_t>(length));
        inText = true;
    }

    std::vector<std::string> events;
    // Counts the raw text call-backs, which the joined events no longer show.
    int pieces = 0;

private:
    // Start and end tags both come through here, so any tag closes the current run of text.
    void push(const std::string& event) {
        events.push_back(event);
        inText = false;
    }
    bool inText = false;
};

bool parse(Recorder& recorder, const std::string& document, std::string* error = nullptr) {
    return SaxParser::parse(recorder, document.data(), document.size(), error);
}

using Events = std::vector<std::string>;

TEST(SaxParserTest, ElementNamesAndTextArriveExactlyAsWritten) {
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Weapons>\n"
        "  <Weapon Kind=\"ak\"><Type> 7.9 </Type><BulletType>True</BulletType></Weapon>\n"
        "  <!-- a comment is no text -->\n"
        "  <weapon/><武器>火&amp;&lt;&#x6B66;</武器><a:b>x</a:b><c><![CDATA[<raw> & ]]></c>\n"
        "</Weapons>";
    Recorder recorder;
    ASSERT_TRUE(parse(recorder, document));
    // Names keep their case, and <weapon/> gives both a start and an end. The comment makes no
    // call-back, so the white space on its two sides joins into one entry, "\n  \n  ".
    const Events expected = {
        "<Weapons>", "\n  ", "<Weapon Kind=ak>", "<Type>", " 7.9 ", "</Type>", "<BulletType>", "True",
        "</BulletType>", "</Weapon>", "\n  \n  ", "<weapon>", "</weapon>", "<武器>", "火&<武", "</武器>",
        "<a:b>", "x", "</a:b>", "<c>", "<raw> & ", "</c>", "\n", "</Weapons>",
    };
    EXPECT_EQ(recorder.events, expected);
}

TEST(SaxParserTest, LongTextArrivesInPiecesThatJoinToTheWholeText) {
    // Longer than one feeding piece, so it crosses a boundary of the input too.
    std::string text(3 * 1024 * 1024 + 17, 'z');
    for (std::size_t i = 0; i < text.size(); i += 1000) text[i] = '\n';
    Recorder recorder;
    ASSERT_TRUE(parse(recorder, "<t>" + text + "</t>"));
    // The start tag, the joined text and the end tag.
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[1], text);
    // More than one piece means that a delegate must collect text until the next tag instead of
    // taking one call as the whole.
    EXPECT_GT(recorder.pieces, 1);
}

TEST(SaxParserTest, DeepNestingIsReadWithoutRecursion) {
    // A parser that called itself once per level could run out of stack at this depth.
    const int depth = 200000;
    std::string document;
    for (int i = 0; i < depth; ++i) document += "<n>";
    for (int i = 0; i < depth; ++i) document += "</n>";
    Recorder recorder;
    EXPECT_TRUE(parse(recorder, document));
    EXPECT_EQ(recorder.events.size(), 2u * depth);
}

TEST(SaxParserTest, MalformedDocumentsFailAfterTheCallbacksBeforeTheFault) {
    struct Case {
        const char* what;
        std::string document;
        Events before;  // the call-backs made before the fault
        const char* reason;
    };
    // In the "truncated" case the unfinished text "3" is still delivered before the failure, so a
    // delegate may hold partial data when parse returns false. The two explicit lengths keep the
    // bytes behind a NUL: "<a>x", the NUL and "y</a>" make 10.
    const Case cases[] = {
        {"empty", "", {}, "no element found"},
        {"white space only", " \n\t", {}, "no element found"},
        {"truncated", "<Bullets><Bullet><Type>3", {"<Bullets>", "<Bullet>", "<Type>", "3"}, "no element found"},
        {"mismatched end", "<a><b>x</a></b>", {"<a>", "<b>", "x"}, "mismatched tag"},
        {"two roots", "<a/><b/>", {"<a>", "</a>"}, "junk after document element"},
        {"undefined entity", "<a>x&nope;</a>", {"<a>", "x"}, "undefined entity"},
        {"unterminated attribute", "<a k=\"v></a>", {}, "not well-formed"},
        {"text before the root", "hello<a/>", {}, "not well-formed"},
        {"NUL byte", std::string("<a>x\0y</a>", 10), {"<a>", "x"}, "not well-formed"},
        {"invalid UTF-8", "<a>\xff\xfe</a>", {"<a>"}, "not well-formed"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, "not well-formed"},
        {"uppercase end of a lowercase element", "<weapon></Weapon>", {"<weapon>"}, "mismatched tag"},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        std::string error;
        EXPECT_FALSE(parse(recorder, c.document, &error)) << c.what;
        EXPECT_EQ(recorder.events, c.before) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("line "), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaxParserTest, EntityExpansionBombIsRefused) {
    std::string document = "<!DOCTYPE b [<!ENTITY e0 \"ha\">";
    // Each entity stands for four of the one before, so e1 is 8 bytes long and e30 would be 2
    // times 4 to the 30th, over 10 to the 18th, from about a kilobyte of input.
    for (int i = 1; i <= 30; ++i) {
        const std::string previous = "&e" + std::to_string(i - 1) + ";";
        document += "<!ENTITY e" + std::to_string(i) + " \"" + previous + previous + previous + previous + "\">";
    }
    document += "]><b>&e30;</b>";
    Recorder recorder;
    std::string error;
    EXPECT_FALSE(parse(recorder, document, &error));
    EXPECT_NE(error.find("amplification"), std::string::npos) << error;
}

TEST(SaxParserTest, EveryTruncationOfADocumentFailsCleanly) {
    const std::string document = "<Waves><Wave Id=\"1\"><WaveSub>&amp;火</WaveSub></Wave></Waves>";
    // The document has no trailing newline, so even the longest piece lacks the closing ">" and
    // must fail.
    for (std::size_t size = 0; size < document.size(); ++size) {
        Recorder recorder;
        EXPECT_FALSE(SaxParser::parse(recorder, document.data(), size)) << "first " << size << " bytes";
    }
}

TEST(SaxParserTest, ParseFileReadsThroughTheContentRoot) {
    TempFolder folder;
    folder.write("misc/Route.xml", "<Routes><Route>1</Route></Routes>");
    folder.becomeContentRoot();

    Recorder recorder;
    EXPECT_TRUE(SaxParser::parseFile(recorder, "misc/Route.xml"));
    EXPECT_EQ(recorder.events, (Events{"<Routes>", "<Route>", "1", "</Route>", "</Routes>"}));

    Recorder missing;
    std::string error;
    EXPECT_FALSE(SaxParser::parseFile(missing, "misc/Corners.xml", &error));
    // A file that cannot be read fails before any call-back.
    EXPECT_TRUE(missing.events.empty());
    EXPECT_EQ(error, "cannot read " + folder.pathOf("misc/Corners.xml"));
}

}  // namespace
