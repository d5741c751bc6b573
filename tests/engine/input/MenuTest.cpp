/*
 * Drives menus with simulated touches in a running scene and checks which item activates, which
 * picture it shows and who else gets the touch. The fixture puts a touch-claiming layer at the
 * bottom and a menu with one item above it, so a touch the menu does not claim shows up in the
 * layer's counter. Presses are judged by the item's visible picture, by the count of activations
 * and by that counter together. Later cases add overlapping items, a dialog with its own menu, and
 * toggles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TouchTestScene.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/input/MenuItemToggle.h"
#include "engine/scene/Layer.h"

namespace {

using eng::Menu;
using eng::MenuItem;
using eng::MenuItemSprite;
using eng::MenuItemToggle;
using eng::Node;
using eng::Vec2;

// A node with a size and nothing to draw, which is enough for the items to take their touch area
// from.
Node* picture(float w, float h) {
    Node* node = Node::create();
    node->setContentSize({w, h});
    return node;
}

// Claims every touch that reaches it, below the menus.
class Floor : public eng::Layer {
public:
    static Floor* create() {
        auto* layer = new Floor();
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Counts the touch and claims it in one step, since the raised count is above zero.
    bool onTouchBegan(const eng::Touch&) override { return ++touches > 0; }
    int touches = 0;
};

// The members are public because the press cases below change the scene through free lambdas that
// get the fixture as an argument.
class MenuTest : public TouchTestScene {
public:
    void SetUp() override {
        TouchTestScene::SetUp();
        // Reset here and not only in the member's initialiser, because one test calls SetUp()
        // again for each of its cases on the same fixture object.
        activations = 0;
        floor = Floor::create();
        scene->addChild(floor);
        // A plain node between scene and menu, so that tests can hide, move, scale or remove an
        // ancestor of the menu without touching the menu itself.
        holder = Node::create();
        scene->addChild(holder);
        normal = picture(100, 40);
        pressed = picture(100, 40);
        disabled = picture(100, 40);
        item = MenuItemSprite::create(normal, pressed, disabled, [this](MenuItem* sender) {
            EXPECT_EQ(sender, item);
            ++activations;
        });
        item->setPosition(400, 240);  // covers x 350..450, y 220..260
        menu = Menu::create({item});
        holder->addChild(menu);
    }
    // Which of its pictures the item shows: 'n'ormal, 'p'ressed or 'd'isabled.
    char shown() const {
        std::string visible;
        // A picture counts as shown only while it is a child of the item, so one that has been
        // taken off does not count even if its own visible flag is still set.
        const auto showing = [this](const Node* image) { return image->parent() == item && image->isVisible(); };
        if (showing(normal)) visible += 'n';
        if (showing(pressed)) visible += 'p';
        if (showing(disabled)) visible += 'd';
        // Exactly one picture may show at a time; two at once or none fails here, whatever letter
        // the caller expects.
        EXPECT_EQ(visible.size(), 1u) << visible;
        return visible.empty() ? '-' : visible[0];
    }

    Floor* floor = nullptr;
    Node* holder = nullptr;
    Node* normal = nullptr;
    Node* pressed = nullptr;
    Node* disabled = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, ItemTakesTheSizeOfItsNormalPictureAndMenuItsDefaults) {
    EXPECT_EQ(item->contentSize(), eng::Size(100, 40));
    EXPECT_EQ(item->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu->touchPriority(), Menu::kDefaultTouchPriority);
    EXPECT_EQ(Menu::kDefaultTouchPriority, -128);
    EXPECT_TRUE(menu->swallowsTouches());
    EXPECT_TRUE(eng::Director::instance().touchDispatcher().hasDelegate(menu));

    // A pressed picture may be shrunk and offset about the item's centre.
    Node* shrunk = picture(100, 40);
    shrunk->setScale(0.9f);
    shrunk->setPosition(5, 2);
    MenuItemSprite* scaled = MenuItemSprite::create(picture(100, 40), shrunk);
    EXPECT_EQ(shrunk->parent(), scaled);
    EXPECT_EQ(shrunk->position(), Vec2(5, 2));
    EXPECT_EQ(shrunk->anchorPoint(), Vec2(0, 0));
}

TEST_F(MenuTest, PressedPictureShowsWhileTheTouchIsHeldOnTheItem) {
    EXPECT_EQ(shown(), 'n');
    down({400, 240});
    EXPECT_EQ(shown(), 'p');
    move({440, 250});
    EXPECT_EQ(shown(), 'p');
    // At x 500 the finger is past the item's right edge at 450, so the item drops its pressed
    // look, but the menu keeps the touch and can press the item again.
    move({500, 250});
    EXPECT_EQ(shown(), 'n') << "finger left the item";
    move({420, 230});
    EXPECT_EQ(shown(), 'p') << "finger came back";
    EXPECT_EQ(activations, 0) << "nothing happens before the release";
    up({420, 230});
    EXPECT_EQ(shown(), 'n');
    EXPECT_EQ(activations, 1);
}

// One press to play back. A claimed touch need not activate anything: a finger that goes down on
// the item and lifts outside it gives 0 activations, yet the touch never reaches the layer below.
struct PressCase {
    const char* what;
    std::function<void(MenuTest&)> arrange;
    std::vector<Vec2> path;  // down at the first point, moves, up at the last
    int activations;
    bool claimed;
};

TEST_F(MenuTest, ActivationDependsOnWhereTheTouchStartsAndEndsAndWhatIsShown) {
    const auto nothing = [](MenuTest&) {};
    // The item covers 350..450 by 220..260 unless a case moves it. The edge case goes down and up
    // on two opposite corners of that box, so the bounds themselves count as inside.
    const std::vector<PressCase> cases = {
        {"released inside", nothing, {{400, 240}, {400, 240}}, 1, true},
        {"released on the item's edge", nothing, {{350, 220}, {450, 260}}, 1, true},
        {"left and released outside", nothing, {{400, 240}, {400, 300}}, 0, true},
        {"left and came back", nothing, {{400, 240}, {600, 100}, {410, 250}}, 1, true},
        {"started beside the item", nothing, {{340, 240}, {400, 240}}, 0, false},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, {{400, 240}, {400, 240}}, 0, false},
        {"ancestor hidden", [](MenuTest& t) { t.holder->setVisible(false); }, {{400, 240}, {400, 240}}, 0, false},
        {"item hidden", [](MenuTest& t) { t.item->setVisible(false); }, {{400, 240}, {400, 240}}, 0, false},
        {"item disabled", [](MenuTest& t) { t.item->setEnabled(false); }, {{400, 240}, {400, 240}}, 0, false},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, {{400, 240}, {400, 240}}, 0, false},
        {"menu moved and scaled: world box", [](MenuTest& t) {
             // The item's centre lands at 100 + 400 * 0.5 = 300 and 50 + 240 * 0.5 = 170, and its
             // half size shrinks to 25 by 10. Both touch points lie inside that box and outside
             // the old one, so the hit test must follow the ancestor's position and scale.
             t.holder->setPosition(100, 50);
             t.holder->setScale(0.5f);  // item now covers x 275..325, y 160..180
         }, {{320, 175}, {280, 165}}, 1, true},
        {"menu moved: old place misses", [](MenuTest& t) { t.holder->setPosition(100, 50); }, {{400, 240}, {400, 240}}, 0,
         false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a fresh scene for the case, since the arranging step of the one before may have
        // hidden, disabled or moved something.
        TearDown();
        SetUp();
        c.arrange(*this);
        down(c.path.front());
        // Sends only the points between the first and the last. A path of two points has no move
        // at all, so the release position alone must decide whether the item activates.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(activations, c.activations);
        EXPECT_EQ(floor->touches, c.claimed ? 0 : 1) << "a claimed touch is swallowed";
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureOrElseTheNormalOne) {
    item->setEnabled(false);
    EXPECT_EQ(shown(), 'd');
    // Taking the picture off the item drops the item's reference, and this one keeps the node
    // valid for the parent check below.
    const eng::Ref<Node> keep(disabled);
    item->setDisabledImage(nullptr);
    EXPECT_EQ(shown(), 'n');
    EXPECT_EQ(disabled->parent(), nullptr);
    item->setEnabled(true);
    down({400, 240});
    EXPECT_EQ(shown(), 'p');
}

TEST_F(MenuTest, ItemDisabledWhileHeldIsNotActivated) {
    down({400, 240});
    // The item is disabled between press and release, so the state at the release counts, not the
    // one at the press.
    item->setEnabled(false);
    up({400, 240});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, CancelledTouchActivatesNothing) {
    down({400, 240});
    // A cancel undoes the pressed look without activating, and must also free the menu from its
    // current touch, or the tap below would be refused.
    send(Kind::TouchCancelled);
    EXPECT_EQ(shown(), 'n');
    EXPECT_EQ(activations, 0);
    tap({400, 240});
    EXPECT_EQ(activations, 1) << "the menu takes touches again";
}

TEST_F(MenuTest, OneTouchAtATime) {
    down({400, 240}, 1);
    // This finger is on the item as well, so position is not why the menu turns it down: it is
    // already following finger 1.
    down({410, 245}, 2);
    EXPECT_EQ(floor->touches, 1) << "the second finger passes through";
    // Lifting the second finger over the item must not be taken for the release of the first.
    up({410, 245}, 2);
    EXPECT_EQ(activations, 0);
    up({400, 240}, 1);
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, TopmostOfOverlappingItemsGetsTheTouch) {
    int topActivations = 0;
    MenuItemSprite* top = MenuItemSprite::create(picture(100, 40), picture(100, 40), [&](MenuItem*) { ++topActivations; });
    // Covers x 370..470 and y 230..270, which overlaps the first item. The tap at (410, 240) lies
    // in both and goes to the one with the higher z-order; (360, 225) lies only in the first.
    top->setPosition(420, 250);
    menu->addChild(top, 1);
    tap({410, 240});
    EXPECT_EQ(topActivations, 1);
    EXPECT_EQ(activations, 0);
    tap({360, 225});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheWholeMenu) {
    // The menu is taken out of the scene while it is still in the middle of handling the release,
    // so it has to survive until this call-back is back.
    item->setCallback([this](MenuItem*) {
        ++activations;
        holder->removeFromParent();
    });
    tap({400, 240});
    frames(2);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(eng::Director::instance().touchDispatcher().hasDelegate(menu));
    // With the menu gone the same spot belongs to the layer below, whose count goes from 0 to 1.
    // The first tap was claimed and never reached it.
    tap({400, 240});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(floor->touches, 1);
}

TEST_F(MenuTest, MenuInsideASwallowingDialogOfEqualPriorityGetsItsTouchesFirst) {
    // The fixture's own item sits at the same spot with the same priority and would compete for
    // the tap.
    holder->removeFromParent();
    int closes = 0;
    MenuItem* close = MenuItemSprite::create(picture(40, 40), picture(40, 40), [&](MenuItem*) { ++closes; });
    close->setPosition(400, 240);
    Floor* dialog = Floor::create();
    // Dialog and menu now share one priority, so the number cannot decide between them and the
    // menu has to win by being asked before the layer that contains it.
    dialog->setTouchPriority(Menu::kDefaultTouchPriority);
    dialog->addChild(Menu::create({close}));
    scene->addChild(dialog);
    tap({400, 240});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dialog->touches, 0);
    tap({100, 100});
    EXPECT_EQ(dialog->touches, 1);
    EXPECT_EQ(floor->touches, 0) << "the dialog swallows what its menu does not take";
}

TEST_F(MenuTest, ToggleCyclesThroughItsItemsBeforeCallingBack) {
    std::vector<std::size_t> seen;
    MenuItem* on = MenuItemSprite::create(picture(60, 60), picture(60, 60));
    MenuItem* off = MenuItemSprite::create(picture(60, 60), picture(60, 60));
    MenuItem* mute = MenuItemSprite::create(picture(60, 60), picture(60, 60));
    // The sender is the toggle and not the item inside it. The index has moved on before the
    // call-back reads it: starting from 0, four taps on three items give 1, 2, 0, 1.
    MenuItemToggle* toggle = MenuItemToggle::create({on, off, mute}, [&](MenuItem* sender) {
        seen.push_back(static_cast<MenuItemToggle*>(sender)->selectedIndex());
    });
    toggle->setPosition(100, 100);  // covers 70..130
    menu->addChild(toggle);
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(toggle->contentSize(), eng::Size(60, 60));
    for (int i = 0; i < 4; ++i) tap({100, 100});
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), off);
    EXPECT_EQ(off->parent(), toggle);
    EXPECT_EQ(on->parent(), nullptr) << "only the current item is shown";
    EXPECT_EQ(mute->parent(), nullptr);
}

TEST_F(MenuTest, ToggleIndexCanBeSetAndIgnoresOutOfRange) {
    Node* pressedOff = picture(60, 60);
    MenuItemSprite* on = MenuItemSprite::create(picture(60, 60), picture(60, 60));
    MenuItemSprite* off = MenuItemSprite::create(picture(60, 60), pressedOff);
    MenuItemToggle* toggle = MenuItemToggle::create({on, off});
    toggle->setPosition(100, 100);
    menu->addChild(toggle);
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->selectedItem(), off);
    // With two items the valid indices are 0 and 1, so 2 is ignored and the selection stays at 1.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->selectedIndex(), 1u);
    down({100, 100});
    EXPECT_TRUE(pressedOff->isVisible()) << "holding the toggle shows its current item pressed";
    up({100, 100});
    // The release moves from the last index, 1, round to 0. The item that was held must also lose
    // its selected state, or it would still look pressed when it comes round again.
    EXPECT_EQ(toggle->selectedIndex(), 0u);
    EXPECT_FALSE(off->isSelected());

    toggle->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(toggle->selectedIndex(), 0u) << "a disabled toggle does not move";
    // Disabling the toggle reaches the item it currently shows, so that item can show its disabled
    // look.
    EXPECT_FALSE(on->isEnabled());
    // A toggle without items can be made, and it answers null for the selected item.
    EXPECT_EQ(MenuItemToggle::create({})->selectedItem(), nullptr);
}

}  // namespace
