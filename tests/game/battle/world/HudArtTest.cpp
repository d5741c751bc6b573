// The battle's HUD as the player sees it, drawn with the built content: the
// plate of the gun in hand reads at the size the HUD shows it, the zombies'
// taunt, which pops up near the HUD's bottom row, leaves the buttons, their
// counts and the gun plate in sight, and the gold figures that pop up over the field
// stay on the screen, clear of the HUD and of the coin that goes with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/input/Menu.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/world/CoinEffects.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/Res.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ScreenInk.h"
#include "tools/contentgen/PanelAreas.h"

namespace {

using screen_ink::Box;
using screen_ink::describe;
using screen_ink::Frame;

// The least height, in points on the screen, of the gun's name on the HUD
// plate: the letters of "AWM" stay apart from there on.
constexpr float kLeastNameHeight = 14.0f;

bool bright(const eng::Color4B& c) { return c.r + c.g + c.b > 3 * 170; }

const Box kScreen{0.0f, 0.0f, static_cast<float>(screen_ink::kScreenWidth), static_cast<float>(screen_ink::kScreenHeight)};

// The boxes of a gold figure's pieces (its sign, digits and dollar), put
// together, where the screen shows them.
Box figureOnScreen(const eng::Node* figure) {
    Box all{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Node* piece : figure->children()) {
        const Box box = screen_ink::nodeOnScreen(piece);
        all = {std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
               std::max(all.top, box.top)};
    }
    return all;
}

bool holds(const eng::Node* layer, const eng::Node* node) {
    const auto& children = layer->children();
    return std::find(children.begin(), children.end(), node) != children.end();
}

// The child that the call added to the layer.
template <typename Call>
eng::Node* addedBy(const eng::Node* layer, Call call) {
    const std::vector<eng::Node*> before(layer->children().begin(), layer->children().end());
    call();
    for (eng::Node* child : layer->children()) {
        if (std::find(before.begin(), before.end(), child) == before.end()) return child;
    }
    return nullptr;
}

void collectBoxes(const eng::Node* node, std::vector<Box>& boxes) {
    if (!node->isVisible()) return;
    boxes.push_back(screen_ink::nodeOnScreen(node));
    for (const eng::Node* child : node->children()) collectBoxes(child, boxes);
}

}  // namespace

class HudArtTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle(3);
        renderer = screen_ink::screenRenderer();
        ASSERT_NE(renderer, nullptr);
    }

    // The HUD's buttons with everything on them (the bombs' counts and
    // captions too), where the screen shows them.
    std::vector<Box> hudButtons() const {
        std::vector<Box> boxes;
        collectBoxes(world->getRocketButton(), boxes);
        collectBoxes(world->getNuclearButton(), boxes);
        for (const eng::Node* child : world->getUiLayer()->children()) {
            if (dynamic_cast<const eng::Menu*>(child) == nullptr) continue;
            for (const eng::Node* item : child->children()) collectBoxes(item, boxes);
        }
        return boxes;
    }

    eng::Sprite* taunt() const {
        for (eng::Node* node : world->getGameLayer2()->children()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            if (sprite && sprite->texture() && sprite->texture()->name().rfind("text/abuse_", 0) == 0) return sprite;
        }
        return nullptr;
    }

    std::unique_ptr<eng::SoftwareRenderer> renderer;
};

TEST_F(HudArtTest, EveryGunsNameOnTheHudPlateIsTallEnoughToRead) {
    clearField();
    for (int type = 0; type < Weapon::kCount; ++type) {
        const Weapon* gun = Weapon::getWeapon(type);
        world->changeWeapon(Weapon::getWeapon(type));
        runFrames(1);
        const eng::Sprite* plate = world->getWeaponIcon();
        ASSERT_EQ(plate->texture()->name(), gun->getHudPicture());
        Frame frame(*renderer);
        frame.draw();
        const contentgen::PanelArea& area = contentgen::kHudGunNameArea;
        const Box name = screen_ink::pictureAreaOnScreen(plate, area.x, area.y, area.width, area.height);
        // The name's light fill, row by row, inside the plate's name area.
        float top = -1.0f, bottom = 1e9f;
        for (int y = static_cast<int>(name.bottom); y < static_cast<int>(name.top); ++y) {
            for (int x = static_cast<int>(name.left); x < static_cast<int>(name.right); ++x) {
                if (!bright(frame.at(x, screen_ink::kScreenHeight - 1 - y))) continue;
                top = std::max(top, static_cast<float>(y + 1));
                bottom = std::min(bottom, static_cast<float>(y));
            }
        }
        EXPECT_GE(top - bottom, kLeastNameHeight) << gun->getHudPicture() << " in the name area " << describe(name);
    }
}

TEST_F(HudArtTest, TheTauntAtItsLargestLeavesTheHudInSight) {
    for (int frame = 0; frame < 25 * 60 && taunt() == nullptr; ++frame) runFrames(1);
    eng::Sprite* shown = taunt();
    ASSERT_NE(shown, nullptr) << "no taunt within 25 s";
    // Its largest size over the pulses it makes as it comes up.
    float largest = shown->scale();
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        largest = std::max(largest, shown->scale());
    }
    shown->stopAllActions();
    shown->setScale(largest);
    std::vector<Box> buttons = hudButtons();
    ASSERT_GE(buttons.size(), 6u) << "two bombs, pause, change, previous, next";
    buttons.push_back(screen_ink::nodeOnScreen(world->getWeaponIcon()));
    for (const char* picture : Res::text::s_abuse_all) {
        if (picture == Res::text::s_abuse_all[0]) continue;  // never drawn
        shown->setTexture(eng::TextureCache::instance().addImage(picture));
        const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, shown);
        ASSERT_FALSE(ink.contrasts.empty()) << picture << " draws nothing";
        for (const Box& button : buttons) {
            EXPECT_FALSE(ink.box.overlaps(button))
                    << picture << " at " << describe(ink.box) << " covers the HUD at " << describe(button);
        }
    }
}

TEST_F(HudArtTest, TheClipsPriceHopsOnTheScreenClearOfTheHud) {
    clearField();
    std::vector<Box> hud = hudButtons();
    hud.push_back(screen_ink::nodeOnScreen(world->getWeaponIcon()));
    eng::Node* layer = world->getGameLayer();
    const float gunnerX = world->getPlayerSprite()->position().x;
    const eng::Node* figure = addedBy(layer, [&] { CoinEffects::gunCost(layer, gunnerX, 28); });
    ASSERT_NE(figure, nullptr);
    int frames = 0;
    for (; holds(layer, figure); ++frames) {
        const Box box = figureOnScreen(figure);
        ASSERT_TRUE(box.inside(kScreen, 0.0f)) << "frame " << frames << ": the price at " << describe(box);
        for (const Box& item : hud) {
            ASSERT_FALSE(box.overlaps(item))
                    << "frame " << frames << ": the price at " << describe(box) << " under the HUD at " << describe(item);
        }
        runFrames(1);
    }
    EXPECT_GE(frames, 45) << "the hop takes 0.8 s";
}

TEST_F(HudArtTest, AKillsGoldRisesOnTheScreenBesideItsCoin) {
    clearField();
    // Kills in the middle of the field and by each of its edges and corners;
    // the widest figure the game makes (five digits) and a short one.
    const eng::Vec2 spots[] = {{400, 240}, {790, 240}, {6, 200}, {785, 470}, {10, 476}, {600, 130}};
    eng::Node* figures = world->getGameLayer();
    eng::Node* coins = world->getGameLayer2();
    for (const int gold : {6, 12345}) {
        for (const eng::Vec2& spot : spots) {
            eng::Node* coin = nullptr;
            const eng::Node* figure = addedBy(figures, [&] {
                coin = addedBy(coins, [&] { CoinEffects::enemyGolden(figures, coins, spot, gold); });
            });
            ASSERT_NE(figure, nullptr);
            ASSERT_NE(coin, nullptr);
            const std::string where = "+" + std::to_string(gold) + " from (" + std::to_string(static_cast<int>(spot.x)) +
                                      ", " + std::to_string(static_cast<int>(spot.y)) + ")";
            // While the coin hops and flips over the spot, before it flies off.
            constexpr int kCoinOverTheSpotFrames = 15;
            for (int frame = 0; holds(figures, figure); ++frame) {
                const Box box = figureOnScreen(figure);
                ASSERT_TRUE(box.inside(kScreen, 0.0f)) << where << ", frame " << frame << ": at " << describe(box);
                if (frame < kCoinOverTheSpotFrames && holds(coins, coin)) {
                    ASSERT_FALSE(box.overlaps(screen_ink::nodeOnScreen(coin)))
                            << where << ", frame " << frame << ": the coin at "
                            << describe(screen_ink::nodeOnScreen(coin)) << " covers the figure at " << describe(box);
                }
                runFrames(1);
            }
        }
    }
}
