// Pictures that sit on the boards of the menus and dialogs, as the player
// sees them, drawn with the built content: on the weapons screen the gun's
// big picture lies in the detail board's window, the labels beside it stand
// clear of the board's frames, and the scroll hint keeps
// clear of the list's locks; on the reward boards the ornament under the
// note is a clasp lying on the board's bottom frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/world/RewardBoards.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/screens/WeaponNameNode.h"
#include "game/ui/screens/WeaponsLayer.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/CampaignFixture.h"
#include "tests/support/ScreenInk.h"
#include "tools/contentgen/PanelAreas.h"

namespace {

using screen_ink::Box;
using screen_ink::describe;
using screen_ink::Frame;
using screen_ink::inkOfNode;

// The detail board's window has one floor: over it no channel of its pixels
// varies by more than this (the board's rim is far lighter than its plate).
constexpr int kWindowFloorSpread = 16;
// The clasp is one plate: at least this share of its box is its own ink (the
// chain links it replaced let the board show through their rings).
constexpr double kLeastClaspFill = 0.8;

// The first sprite under the node that shows a picture whose name begins so.
eng::Sprite* spriteShowing(eng::Node* node, const std::string& prefix) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        if (sprite->texture() && sprite->texture()->name().rfind(prefix, 0) == 0) return sprite;
    }
    for (eng::Node* child : node->children()) {
        if (eng::Sprite* found = spriteShowing(child, prefix)) return found;
    }
    return nullptr;
}

// The most any colour channel varies over the box's pixels.
int widestSpread(const Frame& frame, const Box& box) {
    int lowest[3] = {255, 255, 255}, highest[3] = {0, 0, 0};
    for (int y = static_cast<int>(box.bottom); y < static_cast<int>(box.top); ++y) {
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
            const eng::Color4B& c = frame.at(x, screen_ink::kScreenHeight - 1 - y);
            const int channels[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i) {
                lowest[i] = std::min(lowest[i], channels[i]);
                highest[i] = std::max(highest[i], channels[i]);
            }
        }
    }
    int widest = 0;
    for (int i = 0; i < 3; ++i) widest = std::max(widest, highest[i] - lowest[i]);
    return widest;
}

}  // namespace

class BoardArtTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        Res::str::checkInit();
        renderer = screen_ink::screenRenderer();
        ASSERT_NE(renderer, nullptr);
    }

    WeaponsLayer* showWeapons() {
        WeaponsLayer* weapons = WeaponsLayer::create();
        scene->addChild(weapons);
        weapons->show();
        runSeconds(0.5);
        return weapons;
    }

    std::unique_ptr<eng::SoftwareRenderer> renderer;
};

TEST_F(BoardArtTest, TheGunsBigPictureLiesInTheDetailBoardsWindow) {
    WeaponsLayer* weapons = showWeapons();
    eng::Sprite* picture = weapons->getDetailSprite();
    eng::Node* board = picture->parent();
    const contentgen::PanelArea& area = contentgen::kWeaponDetailWindow;
    const Box window = screen_ink::pictureAreaOnScreen(board, area.x, area.y, area.width, area.height);
    const Box shown = screen_ink::nodeOnScreen(picture);
    EXPECT_TRUE(shown.inside(window, 0.0f)) << "the picture at " << describe(shown) << ", the window at " << describe(window);

    // Under the picture (and the lock over it) the board is the window's dark
    // floor, inside the window's own rim.
    picture->setVisible(false);
    weapons->getDetailLock()->setVisible(false);
    Frame floor(*renderer);
    floor.draw();
    constexpr float kRim = 4;
    const Box inner{window.left + kRim, window.bottom + kRim, window.right - kRim, window.top - kRim};
    EXPECT_LE(widestSpread(floor, inner), kWindowFloorSpread)
            << "inside the window " << describe(window) << ": the board's rim or plate shows";
}

// The game sets the power, rate and clip labels right beside the gun's big
// picture; the board behind them, up to a few pixels round their ink, is
// one floor (a frame or bevel there makes the labels look stuck on it).
TEST_F(BoardArtTest, TheDetailLabelsStandOnOneFloorClearOfFrames) {
    WeaponsLayer* weapons = showWeapons();
    eng::Node* board = weapons->getDetailSprite()->parent();
    std::vector<eng::Node*> labels, hidden;
    for (eng::Node* child : board->children()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<eng::Label*>(child) != nullptr) labels.push_back(child);
        hidden.push_back(child);
    }
    ASSERT_EQ(labels.size(), 3u) << "power, rate and clip";
    std::vector<Box> inks;
    for (eng::Node* label : labels) inks.push_back(inkOfNode(*renderer, label).box);
    for (eng::Node* child : hidden) child->setVisible(false);
    Frame floor(*renderer);
    floor.draw();
    constexpr float kClearance = 4;
    for (const Box& ink : inks) {
        ASSERT_FALSE(ink.empty());
        const Box around{ink.left - kClearance, ink.bottom - kClearance, ink.right + kClearance, ink.top + kClearance};
        EXPECT_LE(widestSpread(floor, around), kWindowFloorSpread)
                << "round the label at " << describe(ink) << ": a frame or bevel of the board lies within " << kClearance
                << " pixels of it";
    }
}

TEST_F(BoardArtTest, TheScrollHintKeepsClearOfTheListsLocks) {
    WeaponsLayer* weapons = showWeapons();
    eng::Sprite* hint = spriteShowing(weapons, "ui/scroll_0");
    ASSERT_NE(hint, nullptr);
    hint->stopAllActions();
    // Every lock of the list, drawn or not (scrolling brings each to the hint).
    std::vector<eng::Sprite*> locks;
    for (int entry = 0; entry < static_cast<int>(weapons->getEntries().size()); ++entry) {
        eng::Sprite* lock = weapons->rowOf(entry)->getLockSprite();
        lock->setVisible(true);
        locks.push_back(lock);
    }
    // Where the locks are drawn: one column down the list.
    Frame withLocks(*renderer), withoutLocks(*renderer);
    withLocks.draw();
    for (eng::Sprite* lock : locks) lock->setVisible(false);
    withoutLocks.draw();
    for (eng::Sprite* lock : locks) lock->setVisible(true);
    const screen_ink::Ink lockInk = screen_ink::inkOf(withLocks, withoutLocks);
    ASSERT_FALSE(lockInk.contrasts.empty()) << "no lock drawn in the list";
    for (const char* picture : {Res::ui::s_scroll_00, Res::ui::s_scroll_01, Res::ui::s_scroll_02}) {
        hint->setTexture(eng::TextureCache::instance().addImage(picture));
        const screen_ink::Ink ink = inkOfNode(*renderer, hint);
        ASSERT_FALSE(ink.contrasts.empty()) << picture << " draws nothing";
        EXPECT_TRUE(ink.box.right <= lockInk.box.left)
                << picture << " at " << describe(ink.box) << " runs into the locks at " << describe(lockInk.box);
    }
}

TEST_F(BoardArtTest, TheRewardBoardsClaspIsOnePlateOnTheBottomFrame) {
    BattleStandIn* battle = BattleStandIn::create();
    scene->addChild(battle);
    RenWuJiangLiDialog* dialog = RewardBoards::taskBoard(GameManager::TaskKill1);
    dialog->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
    runSeconds(0.5);
    eng::Sprite* board = spriteShowing(dialog, Res::ui::s_dialog_bg_02);
    eng::Sprite* clasp = spriteShowing(dialog, Res::ui::s_link);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(clasp, nullptr);
    const screen_ink::Ink ink = inkOfNode(*renderer, clasp);
    ASSERT_FALSE(ink.contrasts.empty());
    // The bottom frame: from where the note ends down to the board's edge.
    const contentgen::PanelArea& note = contentgen::kRewardNoteArea;
    const double noteEnd = note.y + note.height;
    const Box frame = screen_ink::pictureAreaOnScreen(board, 0, noteEnd, board->contentSize().width,
                                                      board->contentSize().height - noteEnd);
    EXPECT_TRUE(ink.box.inside(frame, 0.0f)) << "the clasp at " << describe(ink.box) << ", the frame at " << describe(frame);
    const double boxPixels = (ink.box.right - ink.box.left) * (ink.box.top - ink.box.bottom);
    EXPECT_GE(static_cast<double>(ink.contrasts.size()) / boxPixels, kLeastClaspFill)
            << "the clasp at " << describe(ink.box) << " is not one plate";
}
