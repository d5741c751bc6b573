/*
 * Gives the game's content names one compile-time home, so a mistyped constant fails to build,
 * while a wrong path shows up when the content is loaded. Callers take a path or a table entry and
 * may keep the bare pointer, because the arrays have static storage and stay valid for the whole
 * run. Sheet paths lead to the frame names in the png_ namespaces, and text keys go through
 * str::getStr, which turns them into messages. The functions at the end go over the same names to
 * test or preload the content.
 */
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
// constant is its first frame.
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

// An inline constexpr array is one object shared by all source files that include this header, and
// its length is known at compile time: sizeof gives 10 here, nine characters and the terminator.
// The path has no folder part, unlike the pictures and sounds below.
inline constexpr char s_cfg[] = "cfg.plist";

namespace background {
// Constant names repeat between namespaces: s_level here is a jpg background, while text::s_level
// is a png. Keep the namespace in front of the name; with both opened by using-directives, a plain
// s_level would be ambiguous and not compile.
inline constexpr char s_main_01[] = "background/main_01.jpg";
inline constexpr char s_main_02[] = "background/main_02.jpg";
inline constexpr char s_maps[] = "background/maps.jpg";
inline constexpr char s_loading[] = "background/loading.jpg";
inline constexpr char s_level[] = "background/level.jpg";
// The splash names are three separate files. The one without a number is a complete path too, not
// a prefix or a format for the other two.
inline constexpr char s_splash[] = "background/splash.jpg";
inline constexpr char s_splash1[] = "background/splash1.jpg";
inline constexpr char s_splash2[] = "background/splash2.jpg";
}  // namespace background

namespace comics {
// The first number groups the pictures by story and the second counts within the story. Both start
// at 1.
inline constexpr char s_story_01_01[] = "comics/story_01_01.jpg";
inline constexpr char s_story_01_02[] = "comics/story_01_02.jpg";
inline constexpr char s_story_01_03[] = "comics/story_01_03.jpg";
inline constexpr char s_story_02_01[] = "comics/story_02_01.jpg";
inline constexpr char s_story_02_02[] = "comics/story_02_02.jpg";
// The one png among the six comics pictures. Code that built a path from the two numbers and a
// fixed jpg extension would miss it, so use the constant as a whole.
inline constexpr char s_story_02_03[] = "comics/story_02_03.png";
}  // namespace comics

namespace levels {
// The numbers start at 1 and are padded to two digits. There is no format constant for this
// series, so a picture chosen by number comes from the table at the end of the namespace.
inline constexpr char s_level_01[] = "levels/level_01.jpg";
inline constexpr char s_level_02[] = "levels/level_02.jpg";
inline constexpr char s_level_03[] = "levels/level_03.jpg";
inline constexpr char s_level_04[] = "levels/level_04.jpg";
inline constexpr char s_level_05[] = "levels/level_05.jpg";
inline constexpr char s_level_06[] = "levels/level_06.jpg";
inline constexpr char s_level_07[] = "levels/level_07.jpg";
inline constexpr char s_level_08[] = "levels/level_08.jpg";
inline constexpr char s_level_09[] = "levels/level_09.jpg";
inline constexpr char s_level_10[] = "levels/level_10.jpg";
// Entry i is picture i + 1: index 0 gives level_01.jpg and index 9 gives level_10.jpg.
// Subscripting does no range check, so a computed index has to be brought into 0 .. 9 first.
inline constexpr const char* s_level_all[] = {s_level_01, s_level_02, s_level_03, s_level_04, s_level_05, s_level_06, s_level_07, s_level_08, s_level_09, s_level_10};
}  // namespace levels

namespace maps {
// LevelTask takes its backgrounds from these ten. A further map needs a constant here, an entry in
// s_map_all and a row of six files in each of the three misc tables, because one battlefield
// number indexes all four; LevelTask::kCount has to grow with them.
inline constexpr char s_map_01[] = "maps/map_01.jpg";
inline constexpr char s_map_02[] = "maps/map_02.jpg";
inline constexpr char s_map_03[] = "maps/map_03.jpg";
inline constexpr char s_map_04[] = "maps/map_04.jpg";
inline constexpr char s_map_05[] = "maps/map_05.jpg";
inline constexpr char s_map_06[] = "maps/map_06.jpg";
inline constexpr char s_map_07[] = "maps/map_07.jpg";
inline constexpr char s_map_08[] = "maps/map_08.jpg";
inline constexpr char s_map_09[] = "maps/map_09.jpg";
inline constexpr char s_map_10[] = "maps/map_10.jpg";
// A mask name holds the map number and then the number of the mask on that map. The set is
// irregular: map 08 has three masks, map 02 has two, and maps 03, 04, 06 and 07 have none, so
// there is no table to index and each mask is taken by name.
inline constexpr char s_mask_01_01[] = "maps/mask_01_01.png";
inline constexpr char s_mask_02_01[] = "maps/mask_02_01.png";
inline constexpr char s_mask_02_02[] = "maps/mask_02_02.png";
inline constexpr char s_mask_05_01[] = "maps/mask_05_01.png";
inline constexpr char s_mask_08_01[] = "maps/mask_08_01.png";
inline constexpr char s_mask_08_02[] = "maps/mask_08_02.png";
inline constexpr char s_mask_08_03[] = "maps/mask_08_03.png";
// Map 09 has its single mask under number 02. A loop that counted masks from 01 would ask for a
// name that is not listed here.
inline constexpr char s_mask_09_02[] = "maps/mask_09_02.png";
inline constexpr char s_mask_10_01[] = "maps/mask_10_01.png";
// LevelTask::checkInit indexes this with the battlefield number and stores the pointer without
// copying the text, which works because the arrays live as long as the program. Battlefield 0 gets
// map_01.jpg and battlefield 9 gets map_10.jpg. The order of the entries is therefore part of the
// meaning: moving one gives a battlefield another map's background.
inline constexpr const char* s_map_all[] = {s_map_01, s_map_02, s_map_03, s_map_04, s_map_05, s_map_06, s_map_07, s_map_08, s_map_09, s_map_10};
}  // namespace maps

namespace misc {
// These five paths start with a capital, and letter case counts wherever the file system is
// case-sensitive. They are single files: misc/Route.xml and misc/Corners.xml are separate from the
// numbered routes and corners files in the tables that follow.
inline constexpr char s_Weapon[] = "misc/Weapon.xml";
inline constexpr char s_Bullet[] = "misc/Bullet.xml";
inline constexpr char s_Enemy[] = "misc/Enemy.xml";
inline constexpr char s_Route[] = "misc/Route.xml";
// The three tables after this constant line up: one index names the waves, routes and corners of
// the same map. LevelTask multiplies the battlefield by 6, so battlefield 3 reads index 18 and
// gets waves_04_01.xml, routes_04_01.xml and corners_04_01.xml. Adding or dropping a file inside
// one table would shift its later rows, and a battlefield would then mix files of different maps.
inline constexpr char s_Corners[] = "misc/Corners.xml";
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

namespace music {
// The music constants leave out the music_ prefix of their files: s_menu stands for
// music_menu.mp3. Search for the path, not the constant, when looking for the users of a file.
inline constexpr char s_menu[] = "music/music_menu.mp3";
inline constexpr char s_gaming[] = "music/music_gaming.mp3";
}  // namespace music

namespace sound {
// The bomb sounds count from 0 without padding, unlike most of the numbered pictures. s_bombAll
// further down lists them by number.
inline constexpr char s_bomb0[] = "sound/bomb0.mp3";
inline constexpr char s_bomb1[] = "sound/bomb1.mp3";
inline constexpr char s_bomb2[] = "sound/bomb2.mp3";
inline constexpr char s_boss_bullet[] = "sound/boss_bullet.mp3";
inline constexpr char s_boss_light[] = "sound/boss_light.mp3";
inline constexpr char s_boss_missile[] = "sound/boss_missile.mp3";
inline constexpr char s_click[] = "sound/click.mp3";
inline constexpr char s_fail[] = "sound/fail.mp3";
// sound::s_golden is an mp3 and game::s_golden a png. Both are plain character arrays, so the
// compiler accepts either where the other is meant, and the mistake appears only when the file is
// loaded.
inline constexpr char s_golden[] = "sound/golden.mp3";
inline constexpr char s_guard_full[] = "sound/guard_full.mp3";
inline constexpr char s_jinBiChuan[] = "sound/jinBiChuan.mp3";
inline constexpr char s_light_machine_gun[] = "sound/light_machine_gun.mp3";
inline constexpr char s_obstacle_hit[] = "sound/obstacle_hit.mp3";
// The rocket sounds are numbered from 2; no rocket0 or rocket1 is named. This offset carries over
// into s_rocketAll.
inline constexpr char s_rocket2[] = "sound/rocket2.mp3";
inline constexpr char s_rocket3[] = "sound/rocket3.mp3";
inline constexpr char s_roll_page[] = "sound/roll_page.mp3";
// Here the file names themselves begin with sound_, and these four constants keep that prefix,
// whereas the music constants drop theirs.
inline constexpr char s_sound_hells_messager_skill_1[] = "sound/sound_hells_messager_skill_1.mp3";
inline constexpr char s_sound_hells_messager_skill_2[] = "sound/sound_hells_messager_skill_2.mp3";
inline constexpr char s_sound_terminator_skill_1[] = "sound/sound_terminator_skill_1.mp3";
inline constexpr char s_sound_terminator_skill_2[] = "sound/sound_terminator_skill_2.mp3";
inline constexpr char s_time_count[] = "sound/time_count.mp3";
inline constexpr char s_victor[] = "sound/victor.mp3";
inline constexpr char s_zombie_dead[] = "sound/zombie_dead.mp3";
// Names the same file as s_click but is an array of its own. Giving one of them another file
// leaves the other alone. Comparing the two pointers answers false although the texts are equal,
// so compare the characters where equality matters.
inline constexpr char s_back[] = "sound/click.mp3";
// The number in the file name is the index plus 2: index 0 is rocket2.mp3 and index 1 is
// rocket3.mp3.
inline constexpr const char* s_rocketAll[] = {s_rocket2, s_rocket3};
// Index and file number agree here: index 2 is bomb2.mp3. For a random pick, randomBelow(3) yields
// 0 .. 2, which covers the three entries and stays inside the table. If the length changes, the
// bound has to change too; std::size gives it at compile time.
inline constexpr const char* s_bombAll[] = {s_bomb0, s_bomb1, s_bomb2};
}  // namespace sound

namespace frames {
// Sheets come in pairs with a shared base name: the plist describes the frames and where they lie,
// and the png holds the pixels. A sheet has to be in the frame cache before the frame names in its
// png_ namespace can be found; the png by itself is just one large picture.
inline constexpr char s_bomb_01_plist[] = "frames/bomb_01.plist";
inline constexpr char s_bomb_01_png[] = "frames/bomb_01.png";
inline constexpr char s_bomb_02_plist[] = "frames/bomb_02.plist";
inline constexpr char s_bomb_02_png[] = "frames/bomb_02.png";
inline constexpr char s_boss_01_plist[] = "frames/boss_01.plist";
inline constexpr char s_boss_01_png[] = "frames/boss_01.png";
inline constexpr char s_boss_02_plist[] = "frames/boss_02.plist";
inline constexpr char s_boss_02_png[] = "frames/boss_02.png";
inline constexpr char s_boss_03_plist[] = "frames/boss_03.plist";
inline constexpr char s_boss_03_png[] = "frames/boss_03.png";
inline constexpr char s_boss_04_plist[] = "frames/boss_04.plist";
inline constexpr char s_boss_04_png[] = "frames/boss_04.png";
// Eleven enemy sheets follow, and the frame names of sheet NN stand in png_enemy_NN. There is
// neither a table nor a format for these paths, so loading a sheet by enemy number needs a mapping
// from the number to both constants of the pair.
inline constexpr char s_enemy_01_plist[] = "frames/enemy_01.plist";
inline constexpr char s_enemy_01_png[] = "frames/enemy_01.png";
inline constexpr char s_enemy_02_plist[] = "frames/enemy_02.plist";
inline constexpr char s_enemy_02_png[] = "frames/enemy_02.png";
inline constexpr char s_enemy_03_plist[] = "frames/enemy_03.plist";
inline constexpr char s_enemy_03_png[] = "frames/enemy_03.png";
inline constexpr char s_enemy_04_plist[] = "frames/enemy_04.plist";
inline constexpr char s_enemy_04_png[] = "frames/enemy_04.png";
inline constexpr char s_enemy_05_plist[] = "frames/enemy_05.plist";
inline constexpr char s_enemy_05_png[] = "frames/enemy_05.png";
inline constexpr char s_enemy_06_plist[] = "frames/enemy_06.plist";
inline constexpr char s_enemy_06_png[] = "frames/enemy_06.png";
inline constexpr char s_enemy_07_plist[] = "frames/enemy_07.plist";
inline constexpr char s_enemy_07_png[] = "frames/enemy_07.png";
inline constexpr char s_enemy_08_plist[] = "frames/enemy_08.plist";
inline constexpr char s_enemy_08_png[] = "frames/enemy_08.png";
inline constexpr char s_enemy_09_plist[] = "frames/enemy_09.plist";
inline constexpr char s_enemy_09_png[] = "frames/enemy_09.png";
inline constexpr char s_enemy_10_plist[] = "frames/enemy_10.plist";
inline constexpr char s_enemy_10_png[] = "frames/enemy_10.png";
inline constexpr char s_enemy_11_plist[] = "frames/enemy_11.plist";
inline constexpr char s_enemy_11_png[] = "frames/enemy_11.png";
// This sheet carries no enemy number of its own: the 01 counts death sheets, not enemies. Its
// frames are in png_enemy_dead_01.
inline constexpr char s_enemy_dead_01_plist[] = "frames/enemy_dead_01.plist";
inline constexpr char s_enemy_dead_01_png[] = "frames/enemy_dead_01.png";
inline constexpr char s_golden_plist[] = "frames/golden.plist";
inline constexpr char s_golden_png[] = "frames/golden.png";
// This sheet and guard_golden_big are the two without a png_ namespace of frame names below. Every
// other sheet in this list has one named after it.
inline constexpr char s_guard_golden_plist[] = "frames/guard_golden.plist";
inline constexpr char s_guard_golden_png[] = "frames/guard_golden.png";
inline constexpr char s_guard_golden_big_plist[] = "frames/guard_golden_big.plist";
inline constexpr char s_guard_golden_big_png[] = "frames/guard_golden_big.png";
inline constexpr char s_guns_plist[] = "frames/guns.plist";
inline constexpr char s_guns_png[] = "frames/guns.png";
// The spelling gurad, as opposed to guard in the two sheets above, runs through the constants, the
// paths and the frame names alike. The strings have to match the content letter for letter, so a
// respelling works only when the files and the plist entries change with it.
inline constexpr char s_gurad_fire_plist[] = "frames/gurad_fire.plist";
inline constexpr char s_gurad_fire_png[] = "frames/gurad_fire.png";
inline constexpr char s_gurad_fire_enemy_plist[] = "frames/gurad_fire_enemy.plist";
inline constexpr char s_gurad_fire_enemy_png[] = "frames/gurad_fire_enemy.png";
inline constexpr char s_hero_plist[] = "frames/hero.plist";
inline constexpr char s_hero_png[] = "frames/hero.png";
inline constexpr char s_smoke_plist[] = "frames/smoke.plist";
inline constexpr char s_smoke_png[] = "frames/smoke.png";
inline constexpr char s_wall_plist[] = "frames/wall.plist";
inline constexpr char s_wall_png[] = "frames/wall.png";
}  // namespace frames

namespace png_bomb_01 {
// Frame names have no folder part, because they are keys into loaded sheets and not files on disk.
// Handing one to a texture loader would look for a file of that name instead.
inline constexpr char s_bomb_01_fall_00[] = "bomb_01_fall_00.png";
inline constexpr char s_bomb_01_fall_0x[] = "bomb_01_fall_%02d.png";
inline constexpr char s_bomb_01_explode_00[] = "bomb_01_explode_00.png";
// A format is not a name: looked up as it stands, it would ask for a frame with the characters
// %02d in it. Formatted with 7 it gives bomb_01_explode_07.png, and with 12 it gives
// bomb_01_explode_12.png, since %02d pads to at least two digits and does not cut longer numbers.
inline constexpr char s_bomb_01_explode_0x[] = "bomb_01_explode_%02d.png";
}  // namespace png_bomb_01

namespace png_bomb_02 {
// The same four names as for bomb 01, with the other number. Because that number is part of each
// frame name, both sheets can sit in one cache without one replacing the other's frames.
inline constexpr char s_bomb_02_fall_00[] = "bomb_02_fall_00.png";
inline constexpr char s_bomb_02_fall_0x[] = "bomb_02_fall_%02d.png";
inline constexpr char s_bomb_02_explode_00[] = "bomb_02_explode_00.png";
inline constexpr char s_bomb_02_explode_0x[] = "bomb_02_explode_%02d.png";
}  // namespace png_bomb_02

namespace png_boss_01 {
// Six single pictures, then three numbered series. Boss 03 has the same twelve names under its own
// number, while bosses 02 and 04 use a different set. Code written against these names can serve
// boss 03 with the constants exchanged, but not boss 02.
inline constexpr char s_boss_01_body[] = "boss_01_body.png";
inline constexpr char s_boss_01_bullet[] = "boss_01_bullet.png";
inline constexpr char s_boss_01_die[] = "boss_01_die.png";
inline constexpr char s_boss_01_gun[] = "boss_01_gun.png";
inline constexpr char s_boss_01_light_attack[] = "boss_01_light_attack.png";
inline constexpr char s_boss_01_shadow[] = "boss_01_shadow.png";
inline constexpr char s_boss_01_fire_00[] = "boss_01_fire_00.png";
inline constexpr char s_boss_01_fire_0x[] = "boss_01_fire_%02d.png";
// light_attack, light_attack_eff and light_flash are three different things: the first is one
// picture with no placeholder, the other two are series. Formatting s_boss_01_light_attack with a
// frame number would give the same name each time.
inline constexpr char s_boss_01_light_attack_eff_00[] = "boss_01_light_attack_eff_00.png";
inline constexpr char s_boss_01_light_attack_eff_0x[] = "boss_01_light_attack_eff_%02d.png";
inline constexpr char s_boss_01_light_flash_00[] = "boss_01_light_flash_00.png";
inline constexpr char s_boss_01_light_flash_0x[] = "boss_01_light_flash_%02d.png";
}  // namespace png_boss_01

namespace png_boss_02 {
// Boss 02 has one single picture and four series, and no body, gun or shadow. Its main look is
// itself a numbered series, so it needs a frame number where boss 01 has the fixed name
// boss_01_body.png.
inline constexpr char s_boss_02_die[] = "boss_02_die.png";
inline constexpr char s_boss_02_attack_light_00[] = "boss_02_attack_light_00.png";
inline constexpr char s_boss_02_attack_light_0x[] = "boss_02_attack_light_%02d.png";
inline constexpr char s_boss_02_main_00[] = "boss_02_main_00.png";
inline constexpr char s_boss_02_main_0x[] = "boss_02_main_%02d.png";
inline constexpr char s_boss_02_missile_00[] = "boss_02_missile_00.png";
// This format and the one for missile_attack_eff start alike, but the placeholder stands at the
// end of each, so no frame number turns the missile series into the effect series.
inline constexpr char s_boss_02_missile_0x[] = "boss_02_missile_%02d.png";
inline constexpr char s_boss_02_missile_attack_eff_00[] = "boss_02_missile_attack_eff_00.png";
inline constexpr char s_boss_02_missile_attack_eff_0x[] = "boss_02_missile_attack_eff_%02d.png";
}  // namespace png_boss_02

namespace png_boss_03 {
// Mirrors png_boss_01 name for name. Nothing ties the two sets together at compile time, so a
// picture added to one by pattern has to be added to the other by hand.
inline constexpr char s_boss_03_body[] = "boss_03_body.png";
inline constexpr char s_boss_03_bullet[] = "boss_03_bullet.png";
inline constexpr char s_boss_03_die[] = "boss_03_die.png";
inline constexpr char s_boss_03_gun[] = "boss_03_gun.png";
inline constexpr char s_boss_03_light_attack[] = "boss_03_light_attack.png";
inline constexpr char s_boss_03_shadow[] = "boss_03_shadow.png";
inline constexpr char s_boss_03_fire_00[] = "boss_03_fire_00.png";
inline constexpr char s_boss_03_fire_0x[] = "boss_03_fire_%02d.png";
inline constexpr char s_boss_03_light_attack_eff_00[] = "boss_03_light_attack_eff_00.png";
inline constexpr char s_boss_03_light_attack_eff_0x[] = "boss_03_light_attack_eff_%02d.png";
inline constexpr char s_boss_03_light_flash_00[] = "boss_03_light_flash_00.png";
inline constexpr char s_boss_03_light_flash_0x[] = "boss_03_light_flash_%02d.png";
}  // namespace png_boss_03

namespace png_boss_04 {
// Mirrors png_boss_02 in the same way, with one single picture and the same four series under
// number 04.
inline constexpr char s_boss_04_die[] = "boss_04_die.png";
inline constexpr char s_boss_04_attack_light_00[] = "boss_04_attack_light_00.png";
inline constexpr char s_boss_04_attack_light_0x[] = "boss_04_attack_light_%02d.png";
inline constexpr char s_boss_04_main_00[] = "boss_04_main_00.png";
inline constexpr char s_boss_04_main_0x[] = "boss_04_main_%02d.png";
inline constexpr char s_boss_04_missile_00[] = "boss_04_missile_00.png";
inline constexpr char s_boss_04_missile_0x[] = "boss_04_missile_%02d.png";
inline constexpr char s_boss_04_missile_attack_eff_00[] = "boss_04_missile_attack_eff_00.png";
inline constexpr char s_boss_04_missile_attack_eff_0x[] = "boss_04_missile_attack_eff_%02d.png";
}  // namespace png_boss_04

namespace png_enemy_01 {
// Four series: attack and walk, each seen from the front and from the side. All eleven enemies
// have these four, so code can be written once against the pattern and given the constants of the
// enemy at hand. There is one side view, with no separate left and right names.
inline constexpr char s_enemy_01_attack_front_00[] = "enemy_01_attack_front_00.png";
inline constexpr char s_enemy_01_attack_front_0x[] = "enemy_01_attack_front_%02d.png";
inline constexpr char s_enemy_01_attack_side_00[] = "enemy_01_attack_side_00.png";
inline constexpr char s_enemy_01_attack_side_0x[] = "enemy_01_attack_side_%02d.png";
inline constexpr char s_enemy_01_walk_front_00[] = "enemy_01_walk_front_00.png";
inline constexpr char s_enemy_01_walk_front_0x[] = "enemy_01_walk_front_%02d.png";
inline constexpr char s_enemy_01_walk_side_00[] = "enemy_01_walk_side_00.png";
inline constexpr char s_enemy_01_walk_side_0x[] = "enemy_01_walk_side_%02d.png";
}  // namespace png_enemy_01

namespace png_enemy_02 {
// The enemy number is in the constant as well as in the namespace. Two enemy namespaces can
// therefore be opened in the same scope without their names clashing.
inline constexpr char s_enemy_02_attack_front_00[] = "enemy_02_attack_front_00.png";
inline constexpr char s_enemy_02_attack_front_0x[] = "enemy_02_attack_front_%02d.png";
inline constexpr char s_enemy_02_attack_side_00[] = "enemy_02_attack_side_00.png";
inline constexpr char s_enemy_02_attack_side_0x[] = "enemy_02_attack_side_%02d.png";
inline constexpr char s_enemy_02_walk_front_00[] = "enemy_02_walk_front_00.png";
inline constexpr char s_enemy_02_walk_front_0x[] = "enemy_02_walk_front_%02d.png";
inline constexpr char s_enemy_02_walk_side_00[] = "enemy_02_walk_side_00.png";
inline constexpr char s_enemy_02_walk_side_0x[] = "enemy_02_walk_side_%02d.png";
}  // namespace png_enemy_02

namespace png_enemy_03 {
// The 03 is fixed text and just the last number is filled in: s_enemy_03_walk_side_0x formatted
// with 4 gives enemy_03_walk_side_04.png. A format made for one enemy cannot reach the frames of
// another.
inline constexpr char s_enemy_03_attack_front_00[] = "enemy_03_attack_front_00.png";
inline constexpr char s_enemy_03_attack_front_0x[] = "enemy_03_attack_front_%02d.png";
inline constexpr char s_enemy_03_attack_side_00[] = "enemy_03_attack_side_00.png";
inline constexpr char s_enemy_03_attack_side_0x[] = "enemy_03_attack_side_%02d.png";
inline constexpr char s_enemy_03_walk_front_00[] = "enemy_03_walk_front_00.png";
inline constexpr char s_enemy_03_walk_front_0x[] = "enemy_03_walk_front_%02d.png";
inline constexpr char s_enemy_03_walk_side_00[] = "enemy_03_walk_side_00.png";
inline constexpr char s_enemy_03_walk_side_0x[] = "enemy_03_walk_side_%02d.png";
}  // namespace png_enemy_03

namespace png_enemy_04 {
inline constexpr char s_enemy_04_attack_front_00[] = "enemy_04_attack_front_00.png";
inline constexpr char s_enemy_04_attack_front_0x[] = "enemy_04_attack_front_%02d.png";
inline constexpr char s_enemy_04_attack_side_00[] = "enemy_04_attack_side_00.png";
inline constexpr char s_enemy_04_attack_side_0x[] = "enemy_04_attack_side_%02d.png";
inline constexpr char s_enemy_04_walk_front_00[] = "enemy_04_walk_front_00.png";
inline constexpr char s_enemy_04_walk_front_0x[] = "enemy_04_walk_front_%02d.png";
inline constexpr char s_enemy_04_walk_side_00[] = "enemy_04_walk_side_00.png";
inline constexpr char s_enemy_04_walk_side_0x[] = "enemy_04_walk_side_%02d.png";
// Enemy 04 is the one numbered enemy with a death series of its own. Code that handles all enemies
// alike has to treat this as an extra and not expect a dead format under the other numbers.
inline constexpr char s_enemy_04_dead_00[] = "enemy_04_dead_00.png";
inline constexpr char s_enemy_04_dead_0x[] = "enemy_04_dead_%02d.png";
}  // namespace png_enemy_04

namespace png_enemy_05 {
// The four common series again, without death frames under this number.
inline constexpr char s_enemy_05_attack_front_00[] = "enemy_05_attack_front_00.png";
inline constexpr char s_enemy_05_attack_front_0x[] = "enemy_05_attack_front_%02d.png";
inline constexpr char s_enemy_05_attack_side_00[] = "enemy_05_attack_side_00.png";
inline constexpr char s_enemy_05_attack_side_0x[] = "enemy_05_attack_side_%02d.png";
inline constexpr char s_enemy_05_walk_front_00[] = "enemy_05_walk_front_00.png";
inline constexpr char s_enemy_05_walk_front_0x[] = "enemy_05_walk_front_%02d.png";
inline constexpr char s_enemy_05_walk_side_00[] = "enemy_05_walk_side_00.png";
inline constexpr char s_enemy_05_walk_side_0x[] = "enemy_05_walk_side_%02d.png";
}  // namespace png_enemy_05

namespace png_enemy_06 {
// How many frames a series has is recorded neither here nor in the names. The code that builds an
// animation has to supply the count, and it has to agree with the sheet, or the last lookups find
// nothing.
inline constexpr char s_enemy_06_attack_front_00[] = "enemy_06_attack_front_00.png";
inline constexpr char s_enemy_06_attack_front_0x[] = "enemy_06_attack_front_%02d.png";
inline constexpr char s_enemy_06_attack_side_00[] = "enemy_06_attack_side_00.png";
inline constexpr char s_enemy_06_attack_side_0x[] = "enemy_06_attack_side_%02d.png";
inline constexpr char s_enemy_06_walk_front_00[] = "enemy_06_walk_front_00.png";
inline constexpr char s_enemy_06_walk_front_0x[] = "enemy_06_walk_front_%02d.png";
inline constexpr char s_enemy_06_walk_side_00[] = "enemy_06_walk_side_00.png";
inline constexpr char s_enemy_06_walk_side_0x[] = "enemy_06_walk_side_%02d.png";
}  // namespace png_enemy_06

namespace png_enemy_07 {
// To test a series, give checkSpriteFrame the format, a count and a start. With a count of 6 and a
// start of 0, for instance, s_enemy_07_attack_front_0x is looked up as 00 .. 05.
inline constexpr char s_enemy_07_attack_front_00[] = "enemy_07_attack_front_00.png";
inline constexpr char s_enemy_07_attack_front_0x[] = "enemy_07_attack_front_%02d.png";
inline constexpr char s_enemy_07_attack_side_00[] = "enemy_07_attack_side_00.png";
inline constexpr char s_enemy_07_attack_side_0x[] = "enemy_07_attack_side_%02d.png";
inline constexpr char s_enemy_07_walk_front_00[] = "enemy_07_walk_front_00.png";
inline constexpr char s_enemy_07_walk_front_0x[] = "enemy_07_walk_front_%02d.png";
inline constexpr char s_enemy_07_walk_side_00[] = "enemy_07_walk_side_00.png";
inline constexpr char s_enemy_07_walk_side_0x[] = "enemy_07_walk_side_%02d.png";
}  // namespace png_enemy_07

namespace png_enemy_08 {
// A front name used where a side name was meant still compiles and still finds a frame. Such a
// mix-up passes the load checks and is visible only on screen.
inline constexpr char s_enemy_08_attack_front_00[] = "enemy_08_attack_front_00.png";
inline constexpr char s_enemy_08_attack_front_0x[] = "enemy_08_attack_front_%02d.png";
inline constexpr char s_enemy_08_attack_side_00[] = "enemy_08_attack_side_00.png";
inline constexpr char s_enemy_08_attack_side_0x[] = "enemy_08_attack_side_%02d.png";
inline constexpr char s_enemy_08_walk_front_00[] = "enemy_08_walk_front_00.png";
inline constexpr char s_enemy_08_walk_front_0x[] = "enemy_08_walk_front_%02d.png";
inline constexpr char s_enemy_08_walk_side_00[] = "enemy_08_walk_side_00.png";
inline constexpr char s_enemy_08_walk_side_0x[] = "enemy_08_walk_side_%02d.png";
}  // namespace png_enemy_08

namespace png_enemy_09 {
// The last number that needs its leading zero. The padding is part of the text, so enemy_9 would
// not match any name here.
inline constexpr char s_enemy_09_attack_front_00[] = "enemy_09_attack_front_00.png";
inline constexpr char s_enemy_09_attack_front_0x[] = "enemy_09_attack_front_%02d.png";
inline constexpr char s_enemy_09_attack_side_00[] = "enemy_09_attack_side_00.png";
inline constexpr char s_enemy_09_attack_side_0x[] = "enemy_09_attack_side_%02d.png";
inline constexpr char s_enemy_09_walk_front_00[] = "enemy_09_walk_front_00.png";
inline constexpr char s_enemy_09_walk_front_0x[] = "enemy_09_walk_front_%02d.png";
inline constexpr char s_enemy_09_walk_side_00[] = "enemy_09_walk_side_00.png";
inline constexpr char s_enemy_09_walk_side_0x[] = "enemy_09_walk_side_%02d.png";
}  // namespace png_enemy_09

namespace png_enemy_10 {
// From here on the enemy number fills both digits. A name put together as enemy_0 plus the number
// would come out as enemy_010, so format the number with %02d or use the constants.
inline constexpr char s_enemy_10_attack_front_00[] = "enemy_10_attack_front_00.png";
inline constexpr char s_enemy_10_attack_front_0x[] = "enemy_10_attack_front_%02d.png";
inline constexpr char s_enemy_10_attack_side_00[] = "enemy_10_attack_side_00.png";
inline constexpr char s_enemy_10_attack_side_0x[] = "enemy_10_attack_side_%02d.png";
inline constexpr char s_enemy_10_walk_front_00[] = "enemy_10_walk_front_00.png";
inline constexpr char s_enemy_10_walk_front_0x[] = "enemy_10_walk_front_%02d.png";
inline constexpr char s_enemy_10_walk_side_00[] = "enemy_10_walk_side_00.png";
inline constexpr char s_enemy_10_walk_side_0x[] = "enemy_10_walk_side_%02d.png";
}  // namespace png_enemy_10

namespace png_enemy_11 {
// A further enemy would need the same eight constants in a namespace of its own, a plist and png
// pair in frames, and entries in what allNames returns, since that promises every name.
inline constexpr char s_enemy_11_attack_front_00[] = "enemy_11_attack_front_00.png";
inline constexpr char s_enemy_11_attack_front_0x[] = "enemy_11_attack_front_%02d.png";
inline constexpr char s_enemy_11_attack_side_00[] = "enemy_11_attack_side_00.png";
inline constexpr char s_enemy_11_attack_side_0x[] = "enemy_11_attack_side_%02d.png";
inline constexpr char s_enemy_11_walk_front_00[] = "enemy_11_walk_front_00.png";
inline constexpr char s_enemy_11_walk_front_0x[] = "enemy_11_walk_front_%02d.png";
inline constexpr char s_enemy_11_walk_side_00[] = "enemy_11_walk_side_00.png";
inline constexpr char s_enemy_11_walk_side_0x[] = "enemy_11_walk_side_%02d.png";
}  // namespace png_enemy_11

namespace png_enemy_dead_01 {
// Two numbers follow each other here: the 01 belongs to the name and the last one is the frame.
// Frame 3 is enemy_dead_01_03.png.
inline constexpr char s_enemy_dead_01_00[] = "enemy_dead_01_00.png";
inline constexpr char s_enemy_dead_01_0x[] = "enemy_dead_01_%02d.png";
}  // namespace png_enemy_dead_01

namespace png_golden {
// These ten are digits and not the frames of an animation: golden_0 is the digit 0, not a first
// frame. There is no format constant; a digit is picked through s_golden_num.
inline constexpr char s_golden_0[] = "golden_0.png";
inline constexpr char s_golden_1[] = "golden_1.png";
inline constexpr char s_golden_2[] = "golden_2.png";
inline constexpr char s_golden_3[] = "golden_3.png";
inline constexpr char s_golden_4[] = "golden_4.png";
inline constexpr char s_golden_5[] = "golden_5.png";
inline constexpr char s_golden_6[] = "golden_6.png";
inline constexpr char s_golden_7[] = "golden_7.png";
inline constexpr char s_golden_8[] = "golden_8.png";
inline constexpr char s_golden_9[] = "golden_9.png";
// The plus, the minus and the golden_doller frame are not in s_golden_num, so a sign in front of a
// number has to be added as a frame of its own.
inline constexpr char s_golden_plus[] = "golden_plus.png";
inline constexpr char s_golden_minus[] = "golden_minus.png";
inline constexpr char s_golden_doller[] = "golden_doller.png";
// Indexed by decimal digit. Taking 305 apart with % 10 and / 10 yields 5, 0 and 3, that is
// golden_5, golden_0 and golden_3, so the digits arrive from right to left. Take the sign off
// first: in C++ -5 % 10 is -5, which would index before the table. The number 0 needs one digit,
// which a loop that stops at 0 would leave out.
inline constexpr const char* s_golden_num[] = {s_golden_0, s_golden_1, s_golden_2, s_golden_3, s_golden_4, s_golden_5, s_golden_6, s_golden_7, s_golden_8, s_golden_9};
}  // namespace png_golden

namespace png_guns {
// Gun frames count in single digits with %d: frame 3 is gun_ump_3.png, where %02d would give
// gun_ump_03.png and find nothing. Each gun has a first frame, a format and one bullet picture, in
// that order, which makes ten sets of three.
inline constexpr char s_gun_ump_0[] = "gun_ump_0.png";
inline constexpr char s_gun_ump_x[] = "gun_ump_%d.png";
// The bullet is one fixed picture without a frame number, so it is looked up as it stands.
inline constexpr char s_bullet_ump[] = "bullet_ump.png";
inline constexpr char s_gun_uzi_0[] = "gun_uzi_0.png";
inline constexpr char s_gun_uzi_x[] = "gun_uzi_%d.png";
inline constexpr char s_bullet_uzi[] = "bullet_uzi.png";
inline constexpr char s_gun_mp5_0[] = "gun_mp5_0.png";
inline constexpr char s_gun_mp5_x[] = "gun_mp5_%d.png";
inline constexpr char s_bullet_mp5[] = "bullet_mp5.png";
inline constexpr char s_gun_95m_0[] = "gun_95m_0.png";
inline constexpr char s_gun_95m_x[] = "gun_95m_%d.png";
inline constexpr char s_bullet_95m[] = "bullet_95m.png";
inline constexpr char s_gun_de_0[] = "gun_de_0.png";
inline constexpr char s_gun_de_x[] = "gun_de_%d.png";
inline constexpr char s_bullet_de[] = "bullet_de.png";
inline constexpr char s_gun_ak_0[] = "gun_ak_0.png";
inline constexpr char s_gun_ak_x[] = "gun_ak_%d.png";
inline constexpr char s_bullet_ak[] = "bullet_ak.png";
inline constexpr char s_gun_m4_0[] = "gun_m4_0.png";
inline constexpr char s_gun_m4_x[] = "gun_m4_%d.png";
inline constexpr char s_bullet_m4[] = "bullet_m4.png";
inline constexpr char s_gun_m249_0[] = "gun_m249_0.png";
inline constexpr char s_gun_m249_x[] = "gun_m249_%d.png";
inline constexpr char s_bullet_m249[] = "bullet_m249.png";
inline constexpr char s_gun_gatling_0[] = "gun_gatling_0.png";
inline constexpr char s_gun_gatling_x[] = "gun_gatling_%d.png";
inline constexpr char s_bullet_gatling[] = "bullet_gatling.png";
// golden_ak has a full set of its own beside that of ak. It can be handled as one more gun, with
// no special case in the names.
inline constexpr char s_gun_golden_ak_0[] = "gun_golden_ak_0.png";
inline constexpr char s_gun_golden_ak_x[] = "gun_golden_ak_%d.png";
inline constexpr char s_bullet_golden_ak[] = "bullet_golden_ak.png";
// Three fire series follow, and the names do not say which guns share the common one. The pistol
// series turns the word order round, pistol_fire against fire_common, so a name cannot be composed
// from a fixed prefix and a kind.
inline constexpr char s_fire_common_0[] = "fire_common_0.png";
inline constexpr char s_fire_common_x[] = "fire_common_%d.png";
inline constexpr char s_pistol_fire_0[] = "pistol_fire_0.png";
inline constexpr char s_pistol_fire_x[] = "pistol_fire_%d.png";
inline constexpr char s_fire_gatling_0[] = "fire_gatling_0.png";
inline constexpr char s_fire_gatling_x[] = "fire_gatling_%d.png";
// Starts with bullet_ like the single bullet pictures, but is a numbered series, so it needs the
// format and a frame number.
inline constexpr char s_bullet_explosion_0[] = "bullet_explosion_0.png";
inline constexpr char s_bullet_explosion_x[] = "bullet_explosion_%d.png";
}  // namespace png_guns

namespace png_gurad_fire {
// This sheet pads to two digits while the guns do not. Take the format that belongs to the series
// instead of reusing one from another namespace.
inline constexpr char s_gurad_fire_00[] = "gurad_fire_00.png";
inline constexpr char s_gurad_fire_0x[] = "gurad_fire_%02d.png";
}  // namespace png_gurad_fire

namespace png_gurad_fire_enemy {
// The word enemy stands before the frame number, so formatting s_gurad_fire_0x can never produce
// one of these names.
inline constexpr char s_gurad_fire_enemy_00[] = "gurad_fire_enemy_00.png";
inline constexpr char s_gurad_fire_enemy_0x[] = "gurad_fire_enemy_%02d.png";
}  // namespace png_gurad_fire_enemy

namespace png_hero {
// Five attack names, each fixed on frame 00. No format is given, so the choice among them is by
// the middle number, 01 to 05, and is made by naming the constant.
inline constexpr char s_hero_attack_01_00[] = "hero_attack_01_00.png";
inline constexpr char s_hero_attack_02_00[] = "hero_attack_02_00.png";
inline constexpr char s_hero_attack_03_00[] = "hero_attack_03_00.png";
inline constexpr char s_hero_attack_04_00[] = "hero_attack_04_00.png";
inline constexpr char s_hero_attack_05_00[] = "hero_attack_05_00.png";
// These frames stand with the hero but lack the hero_ prefix, and they count in single digits:
// number 2 is change_gun_2.png.
inline constexpr char s_change_gun_0[] = "change_gun_0.png";
inline constexpr char s_change_gun_x[] = "change_gun_%d.png";
}  // namespace png_hero

namespace png_smoke {
// Two separate smoke series share this sheet. The middle word tells them apart, and each has its
// own format.
inline constexpr char s_smoke_bullet_00[] = "smoke_bullet_00.png";
inline constexpr char s_smoke_bullet_0x[] = "smoke_bullet_%02d.png";
inline constexpr char s_smoke_boss_death_00[] = "smoke_boss_death_00.png";
inline constexpr char s_smoke_boss_death_0x[] = "smoke_boss_death_%02d.png";
}  // namespace png_smoke

namespace png_wall {
// Each of the three walls has a plain picture and a _red one. The two belong together by number,
// so switching the look of wall 02 means going from wall_02.png to wall_02_red.png and back, never
// to another number.
inline constexpr char s_wall_01[] = "wall_01.png";
inline constexpr char s_wall_01_red[] = "wall_01_red.png";
inline constexpr char s_wall_02[] = "wall_02.png";
inline constexpr char s_wall_02_red[] = "wall_02_red.png";
inline constexpr char s_wall_03[] = "wall_03.png";
inline constexpr char s_wall_03_red[] = "wall_03_red.png";
}  // namespace png_wall

namespace game {
// From here to the shop names, the constants are picture files again, with the folder in the path.
// They belong with addAndCheckTexture and a texture cache, not with checkSpriteFrame, which looks
// names up among loaded frames.
inline constexpr char s_attack_area[] = "game/attack_area.png";
inline constexpr char s_blood_screen_left[] = "game/blood_screen_left.png";
inline constexpr char s_blood_screen_right[] = "game/blood_screen_right.png";
inline constexpr char s_boss_blood_bar[] = "game/boss_blood_bar.png";
inline constexpr char s_boss_blood_progress[] = "game/boss_blood_progress.png";
// Names ending in _01 and _02 here are two pictures of one item. They have no format constant, so
// code that needs both is given both names.
inline constexpr char s_change_weapon_01[] = "game/change_weapon_01.png";
inline constexpr char s_change_weapon_02[] = "game/change_weapon_02.png";
inline constexpr char s_enemy_blood_bg[] = "game/enemy_blood_bg.png";
inline constexpr char s_enemy_blood_prg[] = "game/enemy_blood_prg.png";
// A single picture, not the sheet of digits: this is game/golden.png, while the digits lie in
// frames/golden.png. The two files differ only by folder, so keep the path complete.
inline constexpr char s_golden[] = "game/golden.png";
inline constexpr char s_niu[] = "game/niu.png";
inline constexpr char s_nuclear_01[] = "game/nuclear_01.png";
inline constexpr char s_nuclear_02[] = "game/nuclear_02.png";
inline constexpr char s_nuclear_wave[] = "game/nuclear_wave.png";
inline constexpr char s_num_popup[] = "game/num_popup.png";
inline constexpr char s_pause_01[] = "game/pause_01.png";
inline constexpr char s_pause_02[] = "game/pause_02.png";
inline constexpr char s_prg_bg_blood[] = "game/prg_bg_blood.png";
inline constexpr char s_prg_bg_enemy[] = "game/prg_bg_enemy.png";
inline constexpr char s_prg_blue[] = "game/prg_blue.png";
inline constexpr char s_prg_red[] = "game/prg_red.png";
inline constexpr char s_rocket_01[] = "game/rocket_01.png";
inline constexpr char s_rocket_02[] = "game/rocket_02.png";
inline constexpr char s_transition_fail[] = "game/transition_fail.png";
inline constexpr char s_transition_win[] = "game/transition_win.png";
inline constexpr char s_weapon_next_01[] = "game/weapon_next_01.png";
inline constexpr char s_weapon_next_02[] = "game/weapon_next_02.png";
inline constexpr char s_weapon_prev_01[] = "game/weapon_prev_01.png";
inline constexpr char s_weapon_prev_02[] = "game/weapon_prev_02.png";
}  // namespace game

namespace text {
// These texts are drawn into pictures. They do not pass through str::getStr, so a changed or
// translated str.plist leaves them as they are.
inline constexpr char s_abuse_01[] = "text/abuse_01.png";
inline constexpr char s_abuse_02[] = "text/abuse_02.png";
// Number 07 is declared straight after 02, and 03 to 06 follow near the end of the namespace.
// Position says nothing about the number; s_abuse_all puts them in order.
inline constexpr char s_abuse_07[] = "text/abuse_07.png";
inline constexpr char s_award[] = "text/award.png";
inline constexpr char s_award_explain[] = "text/award_explain.png";
inline constexpr char s_combo_label[] = "text/combo_label.png";
inline constexpr char s_critical[] = "text/critical.png";
inline constexpr char s_daily_task[] = "text/daily_task.png";
inline constexpr char s_daily_task_01_finished[] = "text/daily_task_01_finished.png";
inline constexpr char s_daily_task_06_finished[] = "text/daily_task_06_finished.png";
inline constexpr char s_daily_task_content[] = "text/daily_task_content.png";
inline constexpr char s_golden100[] = "text/golden100.png";
inline constexpr char s_help[] = "text/help.png";
inline constexpr char s_help_content[] = "text/help_content.png";
inline constexpr char s_kill[] = "text/kill.png";
inline constexpr char s_level[] = "text/level.png";
inline constexpr char s_level_select[] = "text/level_select.png";
// Numbered 01 to 10 like the map pictures, but without a table. Choosing one by battlefield, which
// counts from 0, needs the number plus one and a mapping to the constant.
inline constexpr char s_map_name_01[] = "text/map_name_01.png";
inline constexpr char s_map_name_02[] = "text/map_name_02.png";
inline constexpr char s_map_name_03[] = "text/map_name_03.png";
inline constexpr char s_map_name_04[] = "text/map_name_04.png";
inline constexpr char s_map_name_05[] = "text/map_name_05.png";
inline constexpr char s_map_name_06[] = "text/map_name_06.png";
inline constexpr char s_map_name_07[] = "text/map_name_07.png";
inline constexpr char s_map_name_08[] = "text/map_name_08.png";
inline constexpr char s_map_name_09[] = "text/map_name_09.png";
inline constexpr char s_map_name_10[] = "text/map_name_10.png";
inline constexpr char s_map_select[] = "text/map_select.png";
inline constexpr char s_nuclear[] = "text/nuclear.png";
inline constexpr char s_num_combo[] = "text/num_combo.png";
inline constexpr char s_num_game_result[] = "text/num_game_result.png";
inline constexpr char s_num_level[] = "text/num_level.png";
inline constexpr char s_rocket[] = "text/rocket.png";
inline constexpr char s_weapons[] = "text/weapons.png";
inline constexpr char s_weapons_small[] = "text/weapons_small.png";
inline constexpr char s_abuse_03[] = "text/abuse_03.png";
inline constexpr char s_abuse_04[] = "text/abuse_04.png";
inline constexpr char s_abuse_05[] = "text/abuse_05.png";
inline constexpr char s_abuse_06[] = "text/abuse_06.png";
inline constexpr char s_daily_task_02_finished[] = "text/daily_task_02_finished.png";
inline constexpr char s_daily_task_03_finished[] = "text/daily_task_03_finished.png";
inline constexpr char s_daily_task_04_finished[] = "text/daily_task_04_finished.png";
inline constexpr char s_daily_task_05_finished[] = "text/daily_task_05_finished.png";
// Seven entries in order of their number, so number n is at index n - 1. A constant has to be
// declared before the table that lists it; a new one therefore goes above this line and then into
// the braces.
inline constexpr const char* s_abuse_all[] = {s_abuse_01, s_abuse_02, s_abuse_03, s_abuse_04, s_abuse_05, s_abuse_06, s_abuse_07};
// Task n is at index n - 1: the picture for task 6 is at index 5, which is the last. Passing the
// task number itself would show the next task's text and, for 6, read past the end.
inline constexpr const char* s_daily_task_finished_all[] = {s_daily_task_01_finished, s_daily_task_02_finished, s_daily_task_03_finished, s_daily_task_04_finished, s_daily_task_05_finished, s_daily_task_06_finished};
}  // namespace text

namespace ui {
inline constexpr char s_alert_dialog[] = "ui/alert_dialog.png";
inline constexpr char s_app_name[] = "ui/app_name.png";
// back02_01 and back_02 are easily mixed up. In the first, 02 belongs to the item and 01 is its
// picture; in the second, 02 is the picture of the plain item. retry02 and retry are built the
// same way.
inline constexpr char s_back02_01[] = "ui/back02_01.png";
inline constexpr char s_back02_02[] = "ui/back02_02.png";
inline constexpr char s_back_01[] = "ui/back_01.png";
inline constexpr char s_back_02[] = "ui/back_02.png";
// The constants of this series start at 1, so a loop or a check needs start 1: with count 3 it
// covers begin_01 .. begin_03. Start 0 would ask for begin_00.png, which is not among them.
inline constexpr char s_begin_0x[] = "ui/begin_%02d.png";
inline constexpr char s_begin_01[] = "ui/begin_01.png";
inline constexpr char s_begin_02[] = "ui/begin_02.png";
inline constexpr char s_begin_03[] = "ui/begin_03.png";
inline constexpr char s_begin_battle_01[] = "ui/begin_battle_01.png";
inline constexpr char s_begin_battle_02[] = "ui/begin_battle_02.png";
inline constexpr char s_bg_alert[] = "ui/bg_alert.png";
inline constexpr char s_bg_golden[] = "ui/bg_golden.png";
inline constexpr char s_bottom_bar_01[] = "ui/bottom_bar_01.png";
inline constexpr char s_bottom_bar_02[] = "ui/bottom_bar_02.png";
// check, music and sound each have an off and an on picture. A toggle therefore has to exchange
// the picture when its setting changes, and pick the matching one when it is first shown.
inline constexpr char s_check_off[] = "ui/check_off.png";
inline constexpr char s_check_on[] = "ui/check_on.png";
inline constexpr char s_close_01[] = "ui/close_01.png";
inline constexpr char s_continue_01[] = "ui/continue_01.png";
inline constexpr char s_continue_02[] = "ui/continue_02.png";
inline constexpr char s_daily_task_effect_02[] = "ui/daily_task_effect_02.png";
inline constexpr char s_daily_task_see[] = "ui/daily_task_see.png";
inline constexpr char s_dialog_bg_02[] = "ui/dialog_bg_02.png";
inline constexpr char s_dialog_game_result[] = "ui/dialog_game_result.png";
inline constexpr char s_divider[] = "ui/divider.png";
inline constexpr char s_dot_bg[] = "ui/dot_bg.png";
inline constexpr char s_dot_cur[] = "ui/dot_cur.png";
inline constexpr char s_endless_01[] = "ui/endless_01.png";
inline constexpr char s_endless_02[] = "ui/endless_02.png";
inline constexpr char s_exit_01[] = "ui/exit_01.png";
inline constexpr char s_exit_02[] = "ui/exit_02.png";
inline constexpr char s_flag_accomplish[] = "ui/flag_accomplish.png";
// The single p is the spelling of the file itself. Changing it in the path without renaming the
// file would make the load fail.
inline constexpr char s_flag_equiped[] = "ui/flag_equiped.png";
inline constexpr char s_flag_new[] = "ui/flag_new.png";
inline constexpr char s_frame_level[] = "ui/frame_level.png";
inline constexpr char s_game_bottom[] = "ui/game_bottom.png";
inline constexpr char s_gift[] = "ui/gift.png";
inline constexpr char s_help_01[] = "ui/help_01.png";
inline constexpr char s_help_02[] = "ui/help_02.png";
inline constexpr char s_label_weapon_detail[] = "ui/label_weapon_detail.png";
inline constexpr char s_link[] = "ui/link.png";
inline constexpr char s_loading_bg[] = "ui/loading_bg.png";
inline constexpr char s_loading_prg[] = "ui/loading_prg.png";
// lock, lock_level and lock_task are three different files; the longer names are not variants
// reached through a format.
inline constexpr char s_lock[] = "ui/lock.png";
inline constexpr char s_lock_level[] = "ui/lock_level.png";
inline constexpr char s_lock_task[] = "ui/lock_task.png";
inline constexpr char s_map_base_01[] = "ui/map_base_01.png";
inline constexpr char s_map_base_02[] = "ui/map_base_02.png";
inline constexpr char s_map_img_01[] = "ui/map_img_01.png";
inline constexpr char s_map_img_02[] = "ui/map_img_02.png";
inline constexpr char s_map_img_03[] = "ui/map_img_03.png";
inline constexpr char s_map_img_04[] = "ui/map_img_04.png";
inline constexpr char s_map_img_05[] = "ui/map_img_05.png";
inline constexpr char s_map_img_06[] = "ui/map_img_06.png";
inline constexpr char s_medal_big[] = "ui/medal_big.png";
inline constexpr char s_medal_small[] = "ui/medal_small.png";
inline constexpr char s_music_off[] = "ui/music_off.png";
inline constexpr char s_music_on[] = "ui/music_on.png";
inline constexpr char s_negative_01[] = "ui/negative_01.png";
inline constexpr char s_negative_02[] = "ui/negative_02.png";
inline constexpr char s_next_01[] = "ui/next_01.png";
inline constexpr char s_next_02[] = "ui/next_02.png";
inline constexpr char s_positive_01[] = "ui/positive_01.png";
inline constexpr char s_positive_02[] = "ui/positive_02.png";
inline constexpr char s_positive_red_01[] = "ui/positive_red_01.png";
inline constexpr char s_retry02_01[] = "ui/retry02_01.png";
inline constexpr char s_retry02_02[] = "ui/retry02_02.png";
inline constexpr char s_retry_01[] = "ui/retry_01.png";
inline constexpr char s_retry_02[] = "ui/retry_02.png";
inline constexpr char s_role[] = "ui/role.png";
// Unlike s_begin_0x this series counts from 0: start 0 with count 3 covers scroll_00 .. scroll_02.
inline constexpr char s_scroll_0x[] = "ui/scroll_%02d.png";
inline constexpr char s_scroll_00[] = "ui/scroll_00.png";
inline constexpr char s_scroll_01[] = "ui/scroll_01.png";
inline constexpr char s_scroll_02[] = "ui/scroll_02.png";
inline constexpr char s_sound_off[] = "ui/sound_off.png";
inline constexpr char s_sound_on[] = "ui/sound_on.png";
inline constexpr char s_text_eWaiJiangLi100[] = "ui/text_eWaiJiangLi100.png";
inline constexpr char s_text_huoDeWuQi[] = "ui/text_huoDeWuQi.png";
inline constexpr char s_text_renWuJiangLi[] = "ui/text_renWuJiangLi.png";
// The trailing number is part of a fixed file name, not a frame number. The lines follow the
// spelling and not the size, with 1000 and 2000 ahead of 300, so choose by name and never by
// position.
inline constexpr char s_text_renWuJiangLi100[] = "ui/text_renWuJiangLi100.png";
inline constexpr char s_text_renWuJiangLi1000[] = "ui/text_renWuJiangLi1000.png";
inline constexpr char s_text_renWuJiangLi2000[] = "ui/text_renWuJiangLi2000.png";
inline constexpr char s_text_renWuJiangLi300[] = "ui/text_renWuJiangLi300.png";
inline constexpr char s_text_renWuJiangLi3000[] = "ui/text_renWuJiangLi3000.png";
inline constexpr char s_text_renWuJiangLi500[] = "ui/text_renWuJiangLi500.png";
inline constexpr char s_title_bg[] = "ui/title_bg.png";
inline constexpr char s_title_fail[] = "ui/title_fail.png";
inline constexpr char s_title_win[] = "ui/title_win.png";
inline constexpr char s_top_bar[] = "ui/top_bar.png";
inline constexpr char s_top_bar_02[] = "ui/top_bar_02.png";
inline constexpr char s_unlock_01[] = "ui/unlock_01.png";
inline constexpr char s_unlock_02[] = "ui/unlock_02.png";
inline constexpr char s_weapon_detail[] = "ui/weapon_detail.png";
inline constexpr char s_weapon_item_focus[] = "ui/weapon_item_focus.png";
inline constexpr char s_weapons_01[] = "ui/weapons_01.png";
inline constexpr char s_weapons_02[] = "ui/weapons_02.png";
inline constexpr char s_weapons_side[] = "ui/weapons_side.png";
inline constexpr char s_wqhd_ak47[] = "ui/wqhd_ak47.png";
inline constexpr char s_wqhd_de[] = "ui/wqhd_de.png";
inline constexpr char s_wqhd_uzi[] = "ui/wqhd_uzi.png";
}  // namespace ui

namespace weapons {
// Weapon pictures exist in two kinds for numbers 01 to 10: w_NN is a png, and w_img_NN is a jpg,
// which cannot hold transparency. Number 10 is declared straight after 01, and 02 to 09 come
// further down.
inline constexpr char s_w_01[] = "weapons/w_01.png";
inline constexpr char s_w_10[] = "weapons/w_10.png";
inline constexpr char s_w_img_01[] = "weapons/w_img_01.jpg";
inline constexpr char s_w_img_10[] = "weapons/w_img_10.jpg";
// The ws_ series has just the numbers 01 and 02, again as a png and a jpg each. A number from the
// w_ series cannot be carried over to it.
inline constexpr char s_ws_01[] = "weapons/ws_01.png";
inline constexpr char s_ws_02[] = "weapons/ws_02.png";
inline constexpr char s_ws_img_01[] = "weapons/ws_img_01.jpg";
inline constexpr char s_ws_img_02[] = "weapons/ws_img_02.jpg";
// Neither kind has a table, so turning a weapon number into a picture needs a mapping of its own.
// It has to pair w_NN with the w_img_NN of the same number.
inline constexpr char s_w_02[] = "weapons/w_02.png";
inline constexpr char s_w_03[] = "weapons/w_03.png";
inline constexpr char s_w_04[] = "weapons/w_04.png";
inline constexpr char s_w_05[] = "weapons/w_05.png";
inline constexpr char s_w_06[] = "weapons/w_06.png";
inline constexpr char s_w_07[] = "weapons/w_07.png";
inline constexpr char s_w_08[] = "weapons/w_08.png";
inline constexpr char s_w_09[] = "weapons/w_09.png";
inline constexpr char s_w_img_02[] = "weapons/w_img_02.jpg";
inline constexpr char s_w_img_03[] = "weapons/w_img_03.jpg";
inline constexpr char s_w_img_04[] = "weapons/w_img_04.jpg";
inline constexpr char s_w_img_05[] = "weapons/w_img_05.jpg";
inline constexpr char s_w_img_06[] = "weapons/w_img_06.jpg";
inline constexpr char s_w_img_07[] = "weapons/w_img_07.jpg";
inline constexpr char s_w_img_08[] = "weapons/w_img_08.jpg";
inline constexpr char s_w_img_09[] = "weapons/w_img_09.jpg";
}  // namespace weapons

namespace award {
inline constexpr char s_day_01[] = "award/day_01.png";
inline constexpr char s_day_07[] = "award/day_07.png";
// Not one of the numbered days, and for that reason not an entry of s_days.
inline constexpr char s_day_cur[] = "award/day_cur.png";
inline constexpr char s_getAward_01[] = "award/getAward_01.png";
inline constexpr char s_getAward_02[] = "award/getAward_02.png";
inline constexpr char s_day_02[] = "award/day_02.png";
inline constexpr char s_day_03[] = "award/day_03.png";
inline constexpr char s_day_04[] = "award/day_04.png";
inline constexpr char s_day_05[] = "award/day_05.png";
inline constexpr char s_day_06[] = "award/day_06.png";
// Seven entries in day order, whatever the order of declaration. Day n is at index n - 1, so day 7
// is index 6. A counter that runs on has to be wrapped before it is used: day 8 gives (8 - 1) % 7
// = 0, which is day_01 again.
inline constexpr const char* s_days[] = {s_day_01, s_day_02, s_day_03, s_day_04, s_day_05, s_day_06, s_day_07};
}  // namespace award

namespace lottery {
inline constexpr char s_award_bg[] = "lottery/award_bg.png";
// The box constants start at 01, so this format goes with start 1. award_box_open stands outside
// the series and is taken by its own name.
inline constexpr char s_award_box_0x[] = "lottery/award_box_%02d.png";
inline constexpr char s_award_box_01[] = "lottery/award_box_01.png";
inline constexpr char s_award_box_02[] = "lottery/award_box_02.png";
inline constexpr char s_award_box_open[] = "lottery/award_box_open.png";
// This series starts at 00, unlike the box and lottery series in the same namespace, so the start
// cannot be shared between them. 00 and 03 have constants of their own; a number between them goes
// through the format.
inline constexpr char s_golden_light_0x[] = "lottery/golden_light_%02d.png";
inline constexpr char s_golden_light_00[] = "lottery/golden_light_00.png";
inline constexpr char s_golden_light_03[] = "lottery/golden_light_03.png";
inline constexpr char s_golden_light_top[] = "lottery/golden_light_top.png";
// Counts from 1: with start 1 and count 3 the format covers the three constants below it.
inline constexpr char s_lottery_0x[] = "lottery/lottery_%02d.png";
inline constexpr char s_lottery_01[] = "lottery/lottery_01.png";
inline constexpr char s_lottery_02[] = "lottery/lottery_02.png";
inline constexpr char s_lottery_03[] = "lottery/lottery_03.png";
}  // namespace lottery

namespace guide {
// Two digits and a first constant of 01: formatted with 1 this gives guide/finger_01.png.
inline constexpr char s_finger_0x[] = "guide/finger_%02d.png";
inline constexpr char s_finger_01[] = "guide/finger_01.png";
// One digit and a first constant of 0, the opposite of the finger series on both points: formatted
// with 0 this gives guide/tutorial_circle_0.png.
inline constexpr char s_tutorial_circle_x[] = "guide/tutorial_circle_%d.png";
inline constexpr char s_tutorial_circle_0[] = "guide/tutorial_circle_0.png";
}  // namespace guide

namespace shop {
// A different file from ui::s_close_01, which has the same constant name. The shop also has a
// second picture, while ui names just the one.
inline constexpr char s_close_01[] = "shop/close_01.png";
inline constexpr char s_close_02[] = "shop/close_02.png";
}  // namespace shop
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
// A path and not a key: it says which file to load and has no place in a getStr call.
inline constexpr char s_file[] = "str.plist";

// Pass a key to getStr and show the result. Given to a label directly, this one would put the
// characters exit_game on the screen, which looks just like a text absent from the file.
inline constexpr char s_exit_game[] = "exit_game";
inline constexpr char s_passPrevLevel[] = "passPrevLevel";
inline constexpr char s_i_known[] = "i_known";
inline constexpr char s_buySuccess[] = "buySuccess";
inline constexpr char s_notEnoughGolden[] = "notEnoughGolden";
inline constexpr char s_labelRemainNum[] = "labelRemainNum";
inline constexpr char s_labelClip[] = "labelClip";
inline constexpr char s_labelRate[] = "labelRate";
inline constexpr char s_labelPower[] = "labelPower";
// Power has three grades, and rate has three as well. The keys fix just the wording; where one
// grade ends and the next begins is not settled here.
inline constexpr char s_powerWeak[] = "powerWeak";
inline constexpr char s_powerNormal[] = "powerNormal";
inline constexpr char s_powerPowerful[] = "powerPowerful";
inline constexpr char s_rateSlow[] = "rateSlow";
inline constexpr char s_rateNormal[] = "rateNormal";
inline constexpr char s_rateRapid[] = "rateRapid";
inline constexpr char s_clipInfinite[] = "clipInfinite";
// The amount of gold is part of the key, so each price needs its own text: nine amounts from 2 to
// 42 are covered, besides clipInfinite. Changing a gun's clip cost to another amount, say 10,
// calls for a new key and a new entry in str.plist.
inline constexpr char s_clip2Golden[] = "clip2Golden";
inline constexpr char s_clip4Golden[] = "clip4Golden";
inline constexpr char s_clip5Golden[] = "clip5Golden";
inline constexpr char s_clip6Golden[] = "clip6Golden";
inline constexpr char s_clip8Golden[] = "clip8Golden";
inline constexpr char s_clip13Golden[] = "clip13Golden";
inline constexpr char s_clip23Golden[] = "clip23Golden";
inline constexpr char s_clip28Golden[] = "clip28Golden";
inline constexpr char s_clip42Golden[] = "clip42Golden";
// The buy texts run from weapon 02 to weapon 10, with none for 01. The number is padded, so the
// key for weapon 9 is buyStrWeapon09, and a key built without the zero would come back from getStr
// unchanged.
inline constexpr char s_buyStrWeapon02[] = "buyStrWeapon02";
inline constexpr char s_buyStrWeapon03[] = "buyStrWeapon03";
inline constexpr char s_buyStrWeapon04[] = "buyStrWeapon04";
inline constexpr char s_buyStrWeapon05[] = "buyStrWeapon05";
inline constexpr char s_buyStrWeapon06[] = "buyStrWeapon06";
inline constexpr char s_buyStrWeapon07[] = "buyStrWeapon07";
inline constexpr char s_buyStrWeapon08[] = "buyStrWeapon08";
inline constexpr char s_buyStrWeapon09[] = "buyStrWeapon09";
inline constexpr char s_buyStrWeapon10[] = "buyStrWeapon10";
inline constexpr char s_introRocket[] = "introRocket";
// A key added to this list also has to go into what allKeys returns; otherwise a check of a
// str.plist against allKeys would pass although the new text is absent.
inline constexpr char s_introNuclear[] = "introNuclear";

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
