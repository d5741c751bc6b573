#pragma once

#include "engine/base/Types.h"

// Where the game's buttons are, in design points, as a player who knows
// the game has learnt them: the battle's HUD and dialogs and the campaign's
// screens. Where a button sits on a board, its place is the board's
// position plus the button's place on it.
namespace places {

// Zombies stop here, in front of the wall, to strike it.
inline constexpr float kWallFront = 100.0f;

// The battle's HUD.
inline constexpr eng::Vec2 kPreviousWeapon{283.0f, 27.0f};
inline constexpr eng::Vec2 kNextWeapon{517.0f, 27.0f};
// A finger put down here would press a HUD or bomb button (the bombs at the
// lower left, pause and change weapons at the top corners), not aim.
inline bool nearHudButton(const eng::Vec2& p) {
    return (p.x < 175.0f && p.y < 100.0f) || (p.y < 60.0f && p.x > 240.0f && p.x < 560.0f) ||
           (p.y > 415.0f && (p.x < 80.0f || p.x > 720.0f));
}

// Anywhere on the screen: guides, the tap-to-continue overlay, loading.
inline constexpr eng::Vec2 kMiddle{400.0f, 240.0f};
inline constexpr eng::Vec2 kPauseContinue{400.0f, 296.0f};

// The gift layer counts taps in (400, 40, 200, 140).
inline constexpr eng::Vec2 kGiftTap{500.0f, 110.0f};

// The result board's buttons at y 59: on a defeat back (320) and retry
// (480); on a win next (480) and back (320), both 80 further left once the
// board has slid aside for the lottery, whose button is at (630, 140).
inline constexpr eng::Vec2 kResultRetry{480.0f, 59.0f};
inline constexpr eng::Vec2 kResultNext{400.0f, 59.0f};
inline constexpr eng::Vec2 kLottery{630.0f, 140.0f};

// An alert (420 x 240 at (400, 271)): one button at (200, -30.5) on it, or
// the positive one at (294, -30.5) beside the negative.
inline constexpr eng::Vec2 kAlertSingle{390.0f, 120.0f};
inline constexpr eng::Vec2 kAlertPositive{484.0f, 120.0f};

// The main menu; the day's award board grows over it at the first start.
inline constexpr eng::Vec2 kAwardTake{397.0f, 122.0f};
inline constexpr eng::Vec2 kBegin{400.0f, 165.0f};
inline constexpr eng::Vec2 kBack{52.0f, 453.0f};

// The map tiles.
inline constexpr eng::Vec2 kMapTiles[] = {{76.0f, 198.0f},  {141.0f, 346.0f}, {286.0f, 266.0f}, {203.0f, 114.0f},
                                          {366.0f, 94.0f},  {501.0f, 180.0f}, {432.0f, 331.0f}, {600.0f, 360.0f},
                                          {718.0f, 242.0f}, {650.0f, 102.0f}};
// The level carousel opens with the map's first level in the middle.
inline constexpr eng::Vec2 kCentredLevel{400.0f, 264.0f};

// The weapons screen: a list of six rows of 47 points from the top at
// 397 (guns 0-5 when one of them is in hand, else guns 6-9 and the
// bombs), the unlock button under the detail panel, and begin.
inline constexpr float kListX = 127.0f;
inline constexpr float kFirstRowY = 373.0f;
inline constexpr float kRowHeight = 47.0f;
inline constexpr int kRowsShown = 6;
inline constexpr eng::Vec2 kListTop{127.0f, 390.0f};
inline constexpr eng::Vec2 kListBottom{127.0f, 125.0f};
inline constexpr eng::Vec2 kUnlock{680.0f, 135.0f};
inline constexpr eng::Vec2 kBeginBattle{700.0f, 40.0f};

}  // namespace places
