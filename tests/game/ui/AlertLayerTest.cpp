/*
 * Covers the alert dialog from construction to closing: button layout, message label, events,
 * colours and how it looks on the real artwork. Layout tests build an alert without showing it,
 * while behaviour tests use showAlert, which puts it into the scene, attaches the recorder and
 * lets the opening animation finish. Tapping a button then runs the path from click sound to
 * button event to hiding, and the recorder keeps the order. The last test measures the actual
 * pictures pixel by pixel and compares the drawn centres in world space.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "game/core/Res.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"

namespace {

class AlertLayerTest : public UiFixture {
protected:
    AlertLayer* showAlert(int type, const char* message = nullptr) {
        AlertLayer::Builder builder;
        builder.type = type;
        builder.message = message;
        AlertLayer* alert = builder.showAt(scene);
        // No time has passed since showAt, so the recorder is in place early enough to receive the
        // shown event, which the tests below expect first.
        listenTo(alert, recorder);
        runSeconds(0.35);  // past the scale-in
        return alert;
    }

    EventRecorder recorder;
};

// The button positions are in the picture's own space, so y = -30.5 lies below its lower edge. The
// two-button places, 116.5 and 303.5, have their middle at 210, exactly where the single button
// stands.
TEST_F(AlertLayerTest, ButtonsAreLaidOutUnderThePictureByType) {
    const struct {
        int type;
        bool hasNegative;
        eng::Vec2 positive;
    } cases[] = {
        {AlertLayer::kTypePositive, false, {210.0f, -30.5f}},
        {AlertLayer::kTypeNegativePositive, true, {303.5f, -30.5f}},
        // A type the game never uses falls back to the single button.
        {5, false, {210.0f, -30.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AlertLayer::Builder builder;
        builder.type = c.type;
        AlertLayer* alert = builder.create();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(menuItemsUnder(alert).size(), c.hasNegative ? 2u : 1u);
        EXPECT_EQ(alert->getPositiveItem()->position(), c.positive);
        EXPECT_TRUE(shows(static_cast<eng::Sprite*>(alert->getPositiveItem()->normalImage()), Res::ui::s_positive_01));
        EXPECT_TRUE(shows(static_cast<eng::Sprite*>(alert->getPositiveItem()->selectedImage()), Res::ui::s_positive_02));
        EXPECT_EQ(alert->getNegativeItem() != nullptr, c.hasNegative);
        if (c.hasNegative) {
            EXPECT_EQ(alert->getNegativeItem()->position(), (eng::Vec2{116.5f, -30.5f}));
            EXPECT_TRUE(shows(static_cast<eng::Sprite*>(alert->getNegativeItem()->normalImage()), Res::ui::s_negative_01));
        }
        // The item's parent is a menu, and that menu belongs to the framed picture, so the buttons
        // move and scale together with it.
        EXPECT_EQ(alert->getPositiveItem()->parent()->parent(), alert->getContentNode());
        EXPECT_EQ(alert->getShowStyle(), static_cast<IDialogStyle*>(DialogStyles::get(0)));
        // create only builds the alert; putting it into a scene is left to showAt.
        EXPECT_EQ(alert->parent(), nullptr);
    }
}

TEST_F(AlertLayerTest, TheFramedPictureCarriesTheMessageAndGrowsIn) {
    AlertLayer* alert = AlertLayer::Builder{AlertLayer::kTypePositive, "A\nB"}.create();
    auto* picture = static_cast<eng::Sprite*>(alert->getContentNode());
    // The alert itself is the full dimming layer, while the content node is a separate picture
    // inside it.
    ASSERT_NE(alert->getContentNode(), static_cast<eng::Node*>(alert));
    EXPECT_TRUE(shows(picture, Res::ui::s_alert_dialog));
    EXPECT_EQ(picture->position(), (eng::Vec2{400.0f, 271.0f}));
    EXPECT_EQ(alert->getMessageLabel()->string(), "A\nB");
    EXPECT_EQ(alert->getMessageLabel()->parent(), picture);
    // The label hangs from its top left corner, the anchor checked below. It starts 15 points in
    // from the left and 30 under the picture's top, so longer texts grow downwards.
    EXPECT_EQ(alert->getMessageLabel()->position(), (eng::Vec2{15.0f, picture->contentSize().height - 30.0f}));
    EXPECT_EQ(alert->getMessageLabel()->anchorPoint(), (eng::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(alert->getMessageLabel()->dimensions(), (eng::Size{390.0f, 180.0f}));
    EXPECT_FLOAT_EQ(alert->getMessageLabel()->fontSize(), 22.0f);
    EXPECT_EQ(alert->getMessageLabel()->color(), (eng::Color3B{220, 220, 220}));
    EXPECT_EQ(alert->opacity(), 204);
    EXPECT_STREQ(alert->getName(), "AlertLayer");
    EXPECT_EQ(alert->getTouchPriority(), -128);

    AlertLayer* empty = AlertLayer::Builder{}.create();
    // A builder without a message gives an empty label, not a missing one.
    EXPECT_EQ(empty->getMessageLabel()->string(), "");
}

TEST_F(AlertLayerTest, EachButtonSendsItsIdPlaysTheClickAndClosesTheAlert) {
    const struct {
        int type;
        bool negative;
        int expectedId;
    } cases[] = {
        {AlertLayer::kTypePositive, false, AlertLayer::kEventPositive},
        {AlertLayer::kTypeNegativePositive, true, AlertLayer::kEventNegative},
        {AlertLayer::kTypeNegativePositive, false, AlertLayer::kEventPositive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.negative ? " negative" : " positive"));
        // Recorder and audio calls outlive a single case, so both are cleared to keep the exact
        // comparisons below about this alert only.
        recorder.events.clear();
        audio->clearCalls();
        AlertLayer* alert = showAlert(c.type, "?");
        // Closing removes the alert from the scene, and this reference keeps it valid for the
        // parent check that follows.
        eng::Ref<AlertLayer> keep(alert);
        tapItem(c.negative ? alert->getNegativeItem() : alert->getPositiveItem());
        // The order matters: the button's id arrives before the hidden event, so a listener learns
        // the choice while the alert is still closing.
        EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown, c.expectedId, DialogLayer::kEventHidden}));
        EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
        EXPECT_EQ(alert->parent(), nullptr);
        EXPECT_TRUE(scene->children().empty());
    }
}

// Nothing listens here, so closing must not depend on a listener having handled the press.
TEST_F(AlertLayerTest, AnAlertWithoutAListenerStillCloses) {
    AlertLayer* alert = AlertLayer::Builder{}.showAt(scene);
    runSeconds(0.35);
    eng::Ref<AlertLayer> keep(alert);
    tapItem(alert->getPositiveItem());
    EXPECT_EQ(alert->parent(), nullptr);
}

TEST_F(AlertLayerTest, AnAlertThatStaysAfterAPressCanBePressedAgain) {
    AlertLayer* alert = showAlert(AlertLayer::kTypeNegativePositive);
    // With this off a press sends its id but does not close the alert. That is why no hidden event
    // appears and a second button can still be pressed.
    alert->setHideOnSelect(false);
    tapItem(alert->getNegativeItem());
    tapItem(alert->getPositiveItem());
    EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown, AlertLayer::kEventNegative, AlertLayer::kEventPositive}));
    EXPECT_EQ(alert->parent(), scene);
}

TEST_F(AlertLayerTest, ADefGivesTheBackgroundColour) {
    // The four values are split up: the first three become the layer's colour and the fourth its
    // opacity.
    const AlertLayer::Def def{{10, 20, 30, 99}};
    AlertLayer* alert = AlertLayer::Builder{AlertLayer::kTypePositive, "x"}.createWithDef(def);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->color(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(alert->opacity(), 99);
    EXPECT_EQ(alert->getMessageLabel()->string(), "x");
    EXPECT_EQ(AlertLayer::createWithDef(def)->opacity(), 99);
}

}  // namespace

namespace {

// Both ends stay at -1 when nothing solid is found. The last column is inclusive, hence the + 1 in
// the middle: columns 2 to 5 cover the span from 2 to 6, and (2 + 5 + 1) / 2 gives 4.
struct Columns {
    int first = -1;
    int last = -1;
    float middle() const { return (first + last + 1) / 2.0f; }
};

// The columns of a picture where something solid is drawn (shadows and
// glows left out).
Columns solidColumns(const char* picture) {
    Columns columns;
    // Read from the real content directory, since the fixture's own pictures would say nothing
    // about the artwork.
    SDL_Surface* loaded = IMG_Load((std::string(LASTWALL_CONTENT_DIR) + "/" + picture).c_str());
    // The untouched -1 values tell the caller about the failure, and the test asserts on them
    // before using a middle.
    if (loaded == nullptr) return columns;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever format the file
    // had. The alpha lookup below relies on that.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int x = 0; x < rgba->w; ++x) {
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are pitch bytes apart, which may be more than four times the width. Byte 3 of a
            // pixel is its alpha, and below 200 it counts as shadow or glow.
            if (static_cast<const unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] < 200) continue;
            if (columns.first < 0) columns.first = x;
            // Columns are visited from left to right, so the last assignment is the rightmost
            // solid column. One solid pixel settles a column, so the rest of it is skipped.
            columns.last = x;
            break;
        }
    }
    SDL_FreeSurface(rgba);
    return columns;
}

}  // namespace

// What the player sees: the drawn buttons centred under the drawn board.
TEST_F(AlertLayerTest, TheButtonsAreCentredOnTheBoardAsDrawn) {
    const Columns board = solidColumns(Res::ui::s_alert_dialog);
    const Columns negative = solidColumns(Res::ui::s_negative_01);
    const Columns positive = solidColumns(Res::ui::s_positive_01);
    // A picture that could not be loaded would give a middle of -0.5 and a meaningless comparison,
    // so the test stops here instead.
    ASSERT_GE(board.first, 0);
    ASSERT_GE(negative.first, 0);
    ASSERT_GE(positive.first, 0);
    for (int type : {AlertLayer::kTypePositive, AlertLayer::kTypeNegativePositive}) {
        SCOPED_TRACE(type);
        AlertLayer* alert = showAlert(type);
        // showAlert has already run past the scale-in, so the conversion sees the board at its
        // final size.
        const float boardMiddle = alert->getContentNode()->convertToWorldSpace({board.middle(), 0.0f}).x;
        const auto middleOf = [](eng::MenuItemSprite* item, const Columns& drawn) {
            // Converted from the picture's own space, so uneven shadows around a button do not
            // shift its measured centre.
            return item->normalImage()->convertToWorldSpace({drawn.middle(), 0.0f}).x;
        };
        float buttonsMiddle = middleOf(alert->getPositiveItem(), positive);
        // With two buttons, the point halfway between their centres is compared.
        if (alert->getNegativeItem() != nullptr) buttonsMiddle = (buttonsMiddle + middleOf(alert->getNegativeItem(), negative)) / 2;
        EXPECT_NEAR(buttonsMiddle, boardMiddle, 1.0f);
    }
}
