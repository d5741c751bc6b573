// The battle's HUD as the player sees it, drawn with the built content: the
// plate of the gun in hand reads at the size the HUD shows it, and the
// zombies' taunt, which pops up over the HUD's bottom row, leaves the
// buttons and their counts in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/input/Menu.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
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
        renderer = eng::SoftwareRenderer::create(screen_ink::kScreenWidth, screen_ink::kScreenHeight);
        ASSERT_NE(renderer, nullptr);
        renderer->setDesignSize(eng::Director::instance().designSize());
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
        ASSERT_EQ(plate->texture()->name(), gun->hudPicture);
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
        EXPECT_GE(top - bottom, kLeastNameHeight) << gun->hudPicture << " in the name area " << describe(name);
    }
}

TEST_F(HudArtTest, TheTauntAtItsLargestLeavesTheHudButtonsInSight) {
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
    const std::vector<Box> buttons = hudButtons();
    ASSERT_GE(buttons.size(), 6u) << "two bombs, pause, change, previous, next";
    Frame with(*renderer), without(*renderer);
    for (const char* picture : Res::text::s_abuse_all) {
        if (picture == Res::text::s_abuse_all[0]) continue;  // never drawn
        shown->setTexture(eng::TextureCache::instance().addImage(picture));
        shown->setVisible(true);
        with.draw();
        shown->setVisible(false);
        without.draw();
        const screen_ink::Ink ink = screen_ink::inkOf(with, without);
        ASSERT_FALSE(ink.contrasts.empty()) << picture << " draws nothing";
        for (const Box& button : buttons) {
            EXPECT_FALSE(ink.box.overlaps(button))
                    << picture << " at " << describe(ink.box) << " covers a HUD button at " << describe(button);
        }
    }
}
