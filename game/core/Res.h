#pragma once

#include <span>

#include "engine/base/Types.h"

namespace eng {
// These two classes appear below just as reference parameters, so forward declarations are enough
// and users of the names do not pull in the cache headers. The colour types need their full
// definition, because constants of them are built here; that is why their header is included.
class SpriteFrameCache;
class TextureCache;
}  // namespace eng

// Every content name the game uses: pictures, sprite sheets and the frames
// inside them, sounds, music, content files, colours, fonts and text keys.
// Code never spells a file name inline. A constant ending in _x or _0x is a
// format with one integer placeholder (%d or %02d); the matching _0 or _00
// constant is its first frame. The names are listed once, in ResNames.def.
namespace Res {

// One entry of the screen controller's page stack. Only weapons pages (screen
// 5) read `param`: 0 leads to a level battle, 1 to the endless battle.
struct Page {
    // The number of the screen to show. The struct is an aggregate, so Page{5, 1} builds a weapons
    // page on the way to the endless battle, and Page{} is screen 0 with param 0.
    int screen = 0;
    // Left at 0, a weapons page leads to a level battle, so Page{5} and Page{5, 0} mean the same;
    // the endless battle has to be asked for with 1.
    int param = 0;
};

// The names themselves, one a line in ResNames.def, declared here as
// constants of their namespace.
#define RES_BEGIN(space) namespace space {
#define RES_END(space) }
#define RES_NAME(name, value) inline constexpr char name[] = value;
#define RES_KEY(name, value) inline constexpr char name[] = value;
#include "game/core/ResNames.def"
#undef RES_BEGIN
#undef RES_END
#undef RES_NAME
#undef RES_KEY

namespace levels {
// Entry i is picture i + 1: index 0 gives level_01.jpg and index 9 gives level_10.jpg.
// Subscripting does no range check, so a computed index has to be brought into 0 .. 9 first.
inline constexpr const char* s_level_all[] = {s_level_01, s_level_02, s_level_03, s_level_04, s_level_05, s_level_06, s_level_07, s_level_08, s_level_09, s_level_10};
}  // namespace levels

namespace maps {
// LevelTask::checkInit indexes this with the battlefield number and stores the pointer without
// copying the text, which works because the arrays live as long as the program. Battlefield 0 gets
// map_01.jpg and battlefield 9 gets map_10.jpg. The order of the entries is therefore part of the
// meaning: moving one gives a battlefield another map's background.
inline constexpr const char* s_map_all[] = {s_map_01, s_map_02, s_map_03, s_map_04, s_map_05, s_map_06, s_map_07, s_map_08, s_map_09, s_map_10};
}  // namespace maps

namespace misc {
// Map-major: index (map - 1) * 6 + (n - 1).
inline constexpr const char* s_waves_all[] = {
    "misc/waves_01_01.xml", "misc/waves_01_02.xml", "misc/waves_01_03.xml", "misc/waves_01_04.xml", "misc/waves_01_05.xml", "misc/waves_01_06.xml",
    "misc/waves_02_01.xml", "misc/waves_02_02.xml", "misc/waves_02_03.xml", "misc/waves_02_04.xml", "misc/waves_02_05.xml", "misc/waves_02_06.xml",
    "misc/waves_03_01.xml", "misc/waves_03_02.xml", "misc/waves_03_03.xml", "misc/waves_03_04.xml", "misc/waves_03_05.xml", "misc/waves_03_06.xml",
    "misc/waves_04_01.xml", "misc/waves_04_02.xml", "misc/waves_04_03.xml", "misc/waves_04_04.xml", "misc/waves_04_05.xml", "misc/waves_04_06.xml",
    "misc/waves_05_01.xml", "misc/waves_05_02.xml", "misc/waves_05_03.xml", "misc/waves_05_04.xml", "misc/waves_05_05.xml", "misc/waves_05_06.xml",
    "misc/waves_06_01.xml", "misc/waves_06_02.xml", "misc/waves_06_03.xml", "misc/waves_06_04.xml", "misc/waves_06_05.xml", "misc/waves_06_06.xml",
    "misc/waves_07_01.xml", "misc/waves_07_02.xml", "misc/waves_07_03.xml", "misc/waves_07_04.xml", "misc/waves_07_05.xml", "misc/waves_07_06.xml",
    "misc/waves_08_01.xml", "misc/waves_08_02.xml", "misc/waves_08_03.xml", "misc/waves_08_04.xml", "misc/waves_08_05.xml", "misc/waves_08_06.xml",
    "misc/waves_09_01.xml", "misc/waves_09_02.xml", "misc/waves_09_03.xml", "misc/waves_09_04.xml", "misc/waves_09_05.xml", "misc/waves_09_06.xml",
    "misc/waves_10_01.xml", "misc/waves_10_02.xml", "misc/waves_10_03.xml", "misc/waves_10_04.xml", "misc/waves_10_05.xml", "misc/waves_10_06.xml",
};
// Map-major: index (map - 1) * 6 + (n - 1).
inline constexpr const char* s_routes_all[] = {
    "misc/routes_01_01.xml", "misc/routes_01_02.xml", "misc/routes_01_03.xml", "misc/routes_01_04.xml", "misc/routes_01_05.xml", "misc/routes_01_06.xml",
    "misc/routes_02_01.xml", "misc/routes_02_02.xml", "misc/routes_02_03.xml", "misc/routes_02_04.xml", "misc/routes_02_05.xml", "misc/routes_02_06.xml",
    "misc/routes_03_01.xml", "misc/routes_03_02.xml", "misc/routes_03_03.xml", "misc/routes_03_04.xml", "misc/routes_03_05.xml", "misc/routes_03_06.xml",
    "misc/routes_04_01.xml", "misc/routes_04_02.xml", "misc/routes_04_03.xml", "misc/routes_04_04.xml", "misc/routes_04_05.xml", "misc/routes_04_06.xml",
    "misc/routes_05_01.xml", "misc/routes_05_02.xml", "misc/routes_05_03.xml", "misc/routes_05_04.xml", "misc/routes_05_05.xml", "misc/routes_05_06.xml",
    "misc/routes_06_01.xml", "misc/routes_06_02.xml", "misc/routes_06_03.xml", "misc/routes_06_04.xml", "misc/routes_06_05.xml", "misc/routes_06_06.xml",
    "misc/routes_07_01.xml", "misc/routes_07_02.xml", "misc/routes_07_03.xml", "misc/routes_07_04.xml", "misc/routes_07_05.xml", "misc/routes_07_06.xml",
    "misc/routes_08_01.xml", "misc/routes_08_02.xml", "misc/routes_08_03.xml", "misc/routes_08_04.xml", "misc/routes_08_05.xml", "misc/routes_08_06.xml",
    "misc/routes_09_01.xml", "misc/routes_09_02.xml", "misc/routes_09_03.xml", "misc/routes_09_04.xml", "misc/routes_09_05.xml", "misc/routes_09_06.xml",
    "misc/routes_10_01.xml", "misc/routes_10_02.xml", "misc/routes_10_03.xml", "misc/routes_10_04.xml", "misc/routes_10_05.xml", "misc/routes_10_06.xml",
};
// Map-major: index (map - 1) * 6 + (n - 1).
inline constexpr const char* s_corners_all[] = {
    "misc/corners_01_01.xml", "misc/corners_01_02.xml", "misc/corners_01_03.xml", "misc/corners_01_04.xml", "misc/corners_01_05.xml", "misc/corners_01_06.xml",
    "misc/corners_02_01.xml", "misc/corners_02_02.xml", "misc/corners_02_03.xml", "misc/corners_02_04.xml", "misc/corners_02_05.xml", "misc/corners_02_06.xml",
    "misc/corners_03_01.xml", "misc/corners_03_02.xml", "misc/corners_03_03.xml", "misc/corners_03_04.xml", "misc/corners_03_05.xml", "misc/corners_03_06.xml",
    "misc/corners_04_01.xml", "misc/corners_04_02.xml", "misc/corners_04_03.xml", "misc/corners_04_04.xml", "misc/corners_04_05.xml", "misc/corners_04_06.xml",
    "misc/corners_05_01.xml", "misc/corners_05_02.xml", "misc/corners_05_03.xml", "misc/corners_05_04.xml", "misc/corners_05_05.xml", "misc/corners_05_06.xml",
    "misc/corners_06_01.xml", "misc/corners_06_02.xml", "misc/corners_06_03.xml", "misc/corners_06_04.xml", "misc/corners_06_05.xml", "misc/corners_06_06.xml",
    "misc/corners_07_01.xml", "misc/corners_07_02.xml", "misc/corners_07_03.xml", "misc/corners_07_04.xml", "misc/corners_07_05.xml", "misc/corners_07_06.xml",
    "misc/corners_08_01.xml", "misc/corners_08_02.xml", "misc/corners_08_03.xml", "misc/corners_08_04.xml", "misc/corners_08_05.xml", "misc/corners_08_06.xml",
    "misc/corners_09_01.xml", "misc/corners_09_02.xml", "misc/corners_09_03.xml", "misc/corners_09_04.xml", "misc/corners_09_05.xml", "misc/corners_09_06.xml",
    "misc/corners_10_01.xml", "misc/corners_10_02.xml", "misc/corners_10_03.xml", "misc/corners_10_04.xml", "misc/corners_10_05.xml", "misc/corners_10_06.xml",
};
}  // namespace misc

namespace sound {
// The number in the file name is the index plus 2: index 0 is rocket2.mp3 and index 1 is
// rocket3.mp3.
inline constexpr const char* s_rocketAll[] = {s_rocket2, s_rocket3};
// Index and file number agree here: index 2 is bomb2.mp3. For a random pick, randomBelow(3) yields
// 0 .. 2, which covers the three entries and stays inside the table. If the length changes, the
// bound has to change too; std::size gives it at compile time.
inline constexpr const char* s_bombAll[] = {s_bomb0, s_bomb1, s_bomb2};
}  // namespace sound

namespace png_golden {
// Indexed by decimal digit. Taking 305 apart with % 10 and / 10 yields 5, 0 and 3, that is
// golden_5, golden_0 and golden_3, so the digits arrive from right to left. Take the sign off
// first: in C++ -5 % 10 is -5, which would index before the table. The number 0 needs one digit,
// which a loop that stops at 0 would leave out.
inline constexpr const char* s_golden_num[] = {s_golden_0, s_golden_1, s_golden_2, s_golden_3, s_golden_4, s_golden_5, s_golden_6, s_golden_7, s_golden_8, s_golden_9};
}  // namespace png_golden

namespace text {
// Seven entries in order of their number, so number n is at index n - 1. A constant has to be
// declared before the table that lists it; a new one therefore goes above this line and then into
// the braces.
inline constexpr const char* s_abuse_all[] = {s_abuse_01, s_abuse_02, s_abuse_03, s_abuse_04, s_abuse_05, s_abuse_06, s_abuse_07};
// Task n is at index n - 1: the picture for task 6 is at index 5, which is the last. Passing the
// task number itself would show the next task's text and, for 6, read past the end.
inline constexpr const char* s_daily_task_finished_all[] = {s_daily_task_01_finished, s_daily_task_02_finished, s_daily_task_03_finished, s_daily_task_04_finished, s_daily_task_05_finished, s_daily_task_06_finished};
}  // namespace text

namespace award {
// Seven entries in day order, whatever the order of declaration. Day n is at index n - 1, so day 7
// is index 6. A counter that runs on has to be wrapped before it is used: day 8 gives (8 - 1) % 7
// = 0, which is day_01 again.
inline constexpr const char* s_days[] = {s_day_01, s_day_02, s_day_03, s_day_04, s_day_05, s_day_06, s_day_07};
}  // namespace award

namespace color {
// Components run from 0 to 255, so three times 220 is a light grey, a little softer than the pure
// white of s_game. s_alert_message repeats the value as a constant of its own, so either can
// change without the other.
inline constexpr eng::Color3B s_default{220, 220, 220};
inline constexpr eng::Color3B s_alert_message{220, 220, 220};
inline constexpr eng::Color3B s_game{255, 255, 255};
// Full red, nearly full green and no blue make a strong yellow.
inline constexpr eng::Color3B s_lottery{255, 228, 0};
inline constexpr eng::Color3B s_weapon_detail{226, 255, 155};
// Black with a fourth component, the opacity, of 204: 204 / 255 = 0.8, so a layer in this colour
// lets a fifth of what lies beneath show through.
inline constexpr eng::Color4B s_dim{0, 0, 0, 204};
// Opacity 0 makes this fully transparent, for a place that requires a Color4B but should draw
// nothing. It is the one colour without the s_ prefix.
inline constexpr eng::Color4B none{0, 0, 0, 0};
}  // namespace color

namespace font {
// The font name of every TTF label.
inline constexpr char s_default[] = "Thonburi";
}  // namespace font

// Message texts from "str.plist". Each key constant holds the key itself.
namespace str {

// Every key above, for checking a "str.plist".
std::span<const char* const> allKeys();

// Loads "str.plist" on the first call (backslash-n in a text becomes a line
// break) and keeps it for the run. Answers whether a dictionary was read.
bool checkInit();
// The text of the key, valid for the run; a key the file lacks answers the
// key itself, so a gap in the texts shows up on screen instead of crashing.
const char* getStr(const char* key);
// Forgets the loaded texts so that the next getStr reads the file again;
// for tests that switch content folders.
void reset();
}  // namespace str

// Every name above except the colours, the font and the text keys.
std::span<const char* const> allNames();

// Development checks: load pictures and look frames up, logging
// "====== texture: %s load fail" or "====== spriteFrame: %s load fail"
// for each failure. The format versions check the numbers start ..
// start + count - 1; the format also receives start + count.
void addAndCheckTexture(const char* file, eng::TextureCache& cache);
// The count comes before the start, and both are int, so swapping them compiles. For s_begin_0x,
// count 3 and start 1 check begin_01 .. begin_03; the other way round, count 1 and start 3 check
// begin_03 alone. The number of arguments selects this version, and the format has to hold an
// integer placeholder.
void addAndCheckTexture(const char* format, int count, int start, eng::TextureCache& cache);
// Looks the name up among the frames of the given cache, so the sheet has to be loaded into that
// cache first; otherwise a correct name is logged as a failure as well.
void checkSpriteFrame(const char* frameName, eng::SpriteFrameCache& cache);
// The same order of count and start as for textures. Single-digit series work too, since the
// padding comes from the format: s_gun_ak_x with count 2 and start 0 checks gun_ak_0.png and
// gun_ak_1.png.
void checkSpriteFrame(const char* format, int count, int start, eng::SpriteFrameCache& cache);
// Runs the checks over every picture, sheet and frame name of the game.
void checkRes();
// Preloads every music track and sound effect.
void checkAudio();

}  // namespace Res
