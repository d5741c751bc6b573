/*
 * Fills a RunReport, writes it with toJson and reads the text back with a JSON parser. Comparing
 * parsed values keeps the tests independent of spacing and key order, while names, types and
 * nesting stay fixed for whoever reads the report.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/headless/RunReport.h"

namespace {

TEST(RunReportTest, CarriesEveryFieldUnderItsName) {
    RunReport report;
    report.screen = 6;
    report.pages = {{4, 0}, {5, 1}};
    report.gold = 10200;
    report.frames = 690;
    report.seconds = 11.5;
    // Settings stay strings, even those that look like numbers or booleans. The quotes in the
    // title check the escaping.
    report.settings = {{"golden", "10200"}, {"music_enabled", "false"}, {"title", "最后的城墙 \"quoted\""}};
    report.usageReports = {{104, 0, 0}, {0, 0, 0}};
    report.toasts = {"购买成功", ""};
    report.quit = true;

    const nlohmann::json json = nlohmann::json::parse(report.toJson());
    EXPECT_EQ(json["screen"], 6);
    EXPECT_EQ(json["pages"], nlohmann::json::parse("[[4,0],[5,1]]"));
    EXPECT_EQ(json["gold"], 10200);
    EXPECT_EQ(json["frames"], 690);
    EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 11.5);
    EXPECT_EQ(json["settings"].size(), 3u);
    EXPECT_EQ(json["settings"]["music_enabled"], "false");
    EXPECT_EQ(json["settings"]["title"], "最后的城墙 \"quoted\"");
    EXPECT_EQ(json["usageReports"], nlohmann::json::parse("[[104,0,0],[0,0,0]]"));
    EXPECT_EQ(json["toasts"], nlohmann::json::parse(R"(["购买成功", ""])"));
    EXPECT_EQ(json["quit"], true);
}

TEST(RunReportTest, AnEmptyRunStillHasEveryField) {
    const nlohmann::json json = nlohmann::json::parse(RunReport().toJson());
    for (const char* key : {"screen", "pages", "gold", "frames", "seconds", "settings", "usageReports", "toasts", "quit"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    // Empty lists and maps must come out as [] and {}, not as null, so a reader can walk them
    // without a special case.
    EXPECT_TRUE(json["pages"].is_array());
    EXPECT_TRUE(json["settings"].is_object());
    EXPECT_EQ(json["quit"], false);
}

TEST(RunReportTest, TextThatIsNotUtf8IsReplacedNotFatal) {
    // The byte FF occurs in no valid UTF-8 text, and the JSON library throws on such text by
    // default. The report must still be written, with U+FFFD (EF BF BD) in its place.
    RunReport report;
    report.toasts = {std::string("bad \xff byte")};
    const nlohmann::json json = nlohmann::json::parse(report.toJson());
    EXPECT_EQ(json["toasts"][0], "bad \xef\xbf\xbd byte");
}

}  // namespace
