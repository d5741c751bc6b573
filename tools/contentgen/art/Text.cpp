// Pictures of text: screen titles, captions, the zombies' taunts, the daily
// task texts, the help page, map names and the bitmap digit strips (glyphs
// '0'..'9' side by side in equal cells).
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"

#include <algorithm>
#include <map>
#include <vector>

namespace contentgen {

// Kept outside the unnamed namespace for external linkage; drawText passes on the names that have
// no caption here.
const ArtFamily& fallbackArt();

namespace {

using namespace house;

const std::vector<std::string> kTaskNames = {"第一滴血", "为民除害", "僵尸亲爹", "民族英雄", "火箭达人", "世界和平"};
const std::vector<std::string> kTaskRules = {"击杀第一个僵尸", "击杀100个僵尸", "击杀200个僵尸",
                                             "击杀200个精英僵尸", "使用30次火箭", "使用20次核弹"};
// Map names fit the picture each map's tile shows.
const std::vector<std::string> kMapNames = {"城郊公路", "荒漠小镇", "冰封雪原", "沦陷老城", "幽暗密林",
                                            "腐烂沼泽", "环城公路", "废弃街区", "迷雾森林", "死亡沙漠"};
// The number in a picture's name, less one, is the index here. The range 1 to 7 in drawText has to
// follow the length of this list.
const std::vector<std::string> kTaunts = {"嗷……", "吃掉你的脑子！", "城墙挡不住我们！", "新鲜的人肉！",
                                          "你跑不掉的！", "我们来了！", "投降吧，人类！"};

// Each digit keeps a pixel clear on every side of its cell, outline and
// all, so that no cell shows a sliver of its neighbour.
void digitStrip(Painter& p, const TextStyle& style) {
    const double cell = p.width() / 10.0;
    // A copy, because the size may have to shrink to the picture's height. With an outline of 1.5
    // and a height of 20 the limit is (20 - 3 - 2) / 0.8 = 18.75, so a size of 17 stays as it is.
    TextStyle fitted = style;
    // A digit's ink is under four fifths of the font's size tall.
    fitted.size = std::min(style.size, (p.height() - 2 * style.outlineWidth - 2) / 0.8);
    for (int d = 0; d < 10; ++d) {
        p.text(std::to_string(d), cell * d + cell / 2, p.height() / 2.0, cell - 2, fitted);
    }
}

// The taunt is centred at (268,66) and pulses up to 1.2 times, right over
// the HUD's bottom row: the bubble keeps to the upper part of its picture,
// between columns that stay right of the nuclear button and above the
// previous-gun arrow at that scale, and only as wide as its words; its tail
// rises from the top edge towards the field, where the zombies speak from.
void speechBubble(Painter& p, const std::string& text) {
    constexpr double kLeft = 32, kRight = 216, kTop = 14, kBottom = 47, kPadding = 11;
    TextStyle style = caption(19);
    style.fill = Rgba::hex(0x8a1a10);
    style.outline = Rgba::hex(0xffffff);
    style.outlineWidth = 2;
    const double width = std::min(kRight - kLeft, p.textWidth(text, style) + 2 * kPadding);
    const double left = (kLeft + kRight - width) / 2;
    const auto shape = [&] {
        p.roundedRect(left, kTop, width, kBottom - kTop, 14);
        const double base = left + width * 0.62;
        cairo_move_to(p.cr(), base, kTop + 2);
        cairo_line_to(p.cr(), base + 26, 1);
        cairo_line_to(p.cr(), base + 20, kTop + 2);
        cairo_close_path(p.cr());
    };
    p.softShadow(shape, 0, 2, 2);
    // The outline is stroked under the fill, so the tail and the bubble
    // share one edge with no seam across the tail's root.
    shape();
    p.outline(kOutline, 5);
    shape();
    p.fillGradient(Rgba::hex(0xf4ffe8), Rgba::hex(0xb8d8a0), kTop, kBottom);
    cairo_new_path(p.cr());
    p.text(text, left + width / 2, (kTop + kBottom) / 2, width - 8, style);
}

void lines(Painter& p, const std::vector<std::string>& texts, double rowHeight, const TextStyle& style, double x) {
    // Row i is centred at rowHeight * (i + 0.5), so with rows of 42 the first lies at 21 and the
    // second at 63.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        p.text(texts[i], x, rowHeight * (i + 0.5), p.width() - x - 4, style);
    }
}

void drawText(Painter& p, const ArtRequest& request) {
    std::string base = request.name.substr(5, request.name.size() - 9);  // "text/" ... ".png"
    const double w = p.width(), h = p.height();
    const double fit = w - 6;
    if (base == "num_combo") return digitStrip(p, title(40));
    if (base == "num_level") return digitStrip(p, title(30));
    if (base == "num_game_result") {
        // The result's digits stand in cells 13 wide: drawn as tall as a
        // cell and narrowed to its width they fill it, so a count reads as
        // one number instead of small digits spaced apart.
        // The board behind is dark, so the outline is thin: the light fill
        // is what shows, and it takes the cell's width.
        TextStyle style = caption(22);
        style.outlineWidth = 1.0;
        const double cell = w / 10.0;
        for (int d = 0; d < 10; ++d) p.textInBox(std::to_string(d), cell * d + cell / 2, h / 2.0, cell - 1.5, h - 2, style);
        return;
    }
    if (base.rfind("abuse_", 0) == 0) return speechBubble(p, kTaunts[numberIn(base, 6, 1, 7) - 1]);
    if (base.rfind("map_name_", 0) == 0) return void(p.text(kMapNames[numberIn(base, 9, 1, 10) - 1], w / 2, h / 2, fit, caption(20)));
    if (base.rfind("daily_task_0", 0) == 0) {
        const int task = numberIn(base, 11, 1, 6) - 1;
        return void(p.text("完成任务：“" + kTaskNames[task] + "”", w / 2, h / 2, fit, title(30)));
    }
    if (base == "daily_task_content") {
        // Six rows of 42 pixels, one per task, matching the board's finished marks.
        TextStyle style = caption(19);
        style.align = Align::Left;
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < kTaskNames.size(); ++i) rows.push_back(kTaskNames[i] + "：" + kTaskRules[i]);
        return lines(p, rows, 42, style, 6);
    }
    if (base == "help_content") {
        TextStyle style = caption(21);
        style.align = Align::Left;
        style.fill = Rgba::hex(0xfff4d0);
        return lines(p,
                     {"• 手指按住战场：枪手转向手指并持续射击。",
                      "• 点击屏幕下方左右箭头：切换已拥有的枪。",
                      "• 把火箭按钮拖到战场上松开：三枚火箭轰炸该处。",
                      "• 点击核弹按钮：核弹落在战场中央，伤害所有僵尸。",
                      "• 部分枪每打一个弹夹要花金币，注意金币余额。",
                      "• 击杀僵尸、连杀、完成每日任务都能获得金币。",
                      "• 僵尸会攻击城墙，城墙血量耗尽则战斗失败。"},
                     h / 7, style, 8);
    }
    static const std::map<std::string, std::pair<std::string, double>> captions = {
        {"award", {"每日登录奖励", 32}},       {"award_explain", {"连续登录，奖励越来越丰厚！", 22}},
        {"combo_label", {"连杀", 30}},         {"critical", {"暴击!", 32}},
        {"daily_task", {"每日任务", 32}},      {"golden100", {"+100金币", 30}},
        {"help", {"游戏帮助", 32}},            {"kill", {"击杀", 30}},
        {"level", {"关卡", 28}},               {"level_select", {"选择关卡", 32}},
        {"map_select", {"选择地图", 32}},      {"nuclear", {"核弹", 17}},
        {"rocket", {"火箭", 17}},              {"weapons", {"武器库", 32}},
        {"weapons_small", {"换枪", 19}},
    };
    auto found = captions.find(base);
    if (found == captions.end()) return fallbackArt().draw(p, request);
    TextStyle style = found->second.second >= 26 ? title(found->second.second) : caption(found->second.second);
    if (base == "critical") style.fill = Rgba::hex(0xff5030);
    p.text(found->second.first, w / 2, h / 2, fit, style);
}

}  // namespace

const ArtFamily& textArt() {
    // The folder name and its slash are the 5 characters that drawText cuts off the front.
    static const ArtFamily family{"text", {"text/*"}, drawText, __FILE__};
    return family;
}

}  // namespace contentgen
