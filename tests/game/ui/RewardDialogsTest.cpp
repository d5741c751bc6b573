/*
 * Exercises two reward boards shown over a battle: one for tasks, and one that first presents a
 * gun and opens its board on a tap. The fixture's show() listens, shows the dialog and waits out
 * its entrance; buttons are then found by position and tapped, and the outcome is read from the
 * event recorder, the audio log and the battle. pressEachButton() holds the checks shared by the
 * run with full content and the run without button pictures, so a change to its table affects
 * both.
 */
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/content/Weapon.h"
#include "game/core/Res.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"

namespace {

// Places of the two buttons within the board. They double as keys for buttonAt, which compares
// them exactly, so a moved button is reported as not found.
constexpr eng::Vec2 kClosePosition{30.0f, 203.0f};
constexpr eng::Vec2 kConfirmPosition{420.0f, 3.0f};

class RewardDialogsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        battle = BattleStandIn::create();
        scene->addChild(battle);
    }

    // Listens before showing, so the shown event is recorded, and hands back the same pointer with
    // its own type so calls can be nested around createWithDef.
    template <class Dialog>
    Dialog* show(Dialog* dialog) {
        listenTo(dialog, recorder);
        dialog->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runSeconds(0.35);  // past the board's scale-in
        return dialog;
    }
    // The board's buttons, by position.
    static eng::MenuItem* buttonAt(const RewardDialog* dialog, const eng::Vec2& position) {
        // Matches on exact coordinates and gives null when no button sits there, which the callers
        // that cast the result check for.
        for (eng::MenuItem* item : menuItemsUnder(dialog->getBoard())) {
            if (item->position() == position) return item;
        }
        return nullptr;
    }
    // Collects the texts of the board's direct children in child order. Labels nested deeper, such
    // as the text inside a drawn button, are left out, so the title and description can be
    // compared as an exact list.
    static std::vector<std::string> labelTexts(const eng::Node* board) {
        std::vector<std::string> texts;
        for (const eng::Node* child : board->children()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(child)) texts.push_back(label->string());
        }
        return texts;
    }

    // The built content seen through a folder of links, without the named
    // pictures.
    void useBuiltContentWithout(const std::set<std::string>& missing) {
        const std::filesystem::path built = LASTWALL_CONTENT_DIR;
        const std::filesystem::path root = folder / "content";
        // The walk yields a directory before what is inside it, so a subfolder has been created by
        // the time links are placed in it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
            const std::filesystem::path relative = entry.path().lexically_relative(built);
            if (entry.is_directory()) {
                std::filesystem::create_directories(root / relative);
            } else if (missing.count(relative.string()) == 0) {
                // Files are matched by their path relative to the content folder, so the names
                // passed in must be written that way. A left-out file gets no link and cannot be
                // found under the new root.
                std::filesystem::create_symlink(entry.path(), root / relative);
            }
        }
        eng::FileUtils::instance().setContentRoot(root.string());
    }
    void pressEachButton();

    BattleStandIn* battle = nullptr;
    EventRecorder recorder;
};

TEST_F(RewardDialogsTest, TheTaskBoardShowsItsTextsAndPictureOverAClearBackground) {
    // This dialog is inspected straight after creation and is not shown, so the values below are
    // those it is built with.
    RenWuJiangLiDialog* dialog = RenWuJiangLiDialog::createWithDef(
            {RewardDialog::kTypeConfirm, "T", "D", Res::ui::s_text_renWuJiangLi300});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->opacity(), 0);
    EXPECT_EQ(dialog->getTouchPriority(), -128);
    EXPECT_EQ(dialog->getContentNode(), static_cast<eng::Node*>(dialog->getBoard()));
    // Compares pointers, so the dialog must hold the very style object that DialogStyles hands out
    // for 0, not an equal copy.
    EXPECT_EQ(dialog->getShowStyle(), static_cast<IDialogStyle*>(DialogStyles::get(0)));
    EXPECT_TRUE(shows(dialog->getBoard(), Res::ui::s_dialog_bg_02));
    EXPECT_EQ(dialog->getBoard()->position(), (eng::Vec2{406.0f, 275.0f}));
    EXPECT_TRUE(dialog->getBoard()->isVisible());
    EXPECT_EQ(labelTexts(dialog->getBoard()), (std::vector<std::string>{"T", "D"}));
    // Turns true only if a sprite with the reward picture is a direct child of the board and sits
    // at (181, 38); a missing or misplaced picture leaves it false.
    bool picture = false;
    for (const eng::Node* child : dialog->getBoard()->children()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite && shows(sprite, Res::ui::s_text_renWuJiangLi300)) picture = child->position() == eng::Vec2{181.0f, 38.0f};
    }
    EXPECT_TRUE(picture);

    // A null description still produces a label, with empty text, so the list has two entries. A
    // null picture is accepted as well.
    RenWuJiangLiDialog* bare = RenWuJiangLiDialog::createWithDef({RewardDialog::kTypeCloseConfirm, "T", nullptr, nullptr});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(labelTexts(bare->getBoard()), (std::vector<std::string>{"T", ""}));
}

// Every kind of board, each of its buttons pressed: the button's id is sent
// once and the board closes.
void RewardDialogsTest::pressEachButton() {
    // The same place can send different ids: alone on a gun board the confirm button sends the
    // negative id, while on a task board, or beside a close button, it sends the positive one.
    const struct {
        const char* what;
        bool gunBoard;
        int type;
        std::size_t buttons;
        eng::Vec2 pressed;
        int id;
    } cases[] = {
        {"task, one button", false, RewardDialog::kTypeConfirm, 1, kConfirmPosition, RewardDialog::kEventPositive},
        {"task, confirm", false, RewardDialog::kTypeCloseConfirm, 2, kConfirmPosition, RewardDialog::kEventPositive},
        {"task, close", false, RewardDialog::kTypeCloseConfirm, 2, kClosePosition, RewardDialog::kEventNegative},
        {"gun, one button", true, RewardDialog::kTypeConfirm, 1, kConfirmPosition, RewardDialog::kEventNegative},
        {"gun, confirm", true, RewardDialog::kTypeCloseConfirm, 2, kConfirmPosition, RewardDialog::kEventPositive},
        {"gun, close", true, RewardDialog::kTypeCloseConfirm, 2, kClosePosition, RewardDialog::kEventNegative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder and audio log are shared by the rows, so both are emptied before the dialog
        // is shown; clearing later would lose the shown event.
        recorder.events.clear();
        audio->clearCalls();
        // A gun board without a gun opens on its board at once.
        RewardDialog* dialog = c.gunBoard
                ? static_cast<RewardDialog*>(show(HuoDeWuQiDialog::createWithDef({c.type, nullptr, "T", "D", nullptr})))
                : static_cast<RewardDialog*>(show(RenWuJiangLiDialog::createWithDef({c.type, "T", "D", nullptr})));
        // Closing removes the board from the battle, so the reference is needed to ask for its
        // parent after the tap.
        const eng::Ref<RewardDialog> keep(dialog);
        EXPECT_EQ(menuItemsUnder(dialog->getBoard()).size(), c.buttons);
        tapItem(buttonAt(dialog, c.pressed));
        // The button's id comes before the hidden event, so a listener hears the choice while the
        // board has not yet reported itself hidden.
        EXPECT_EQ(recorder.ids(),
                  (std::vector<int>{DialogLayer::kEventShown, c.id, DialogLayer::kEventHidden}));
        EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
        EXPECT_EQ(dialog->parent(), nullptr);
        // The dialog was the battle's one child, so an empty list shows that closing left no
        // helper node behind.
        EXPECT_TRUE(battle->children().empty());
        EXPECT_EQ(battle->touches, 0);
    }
}

TEST_F(RewardDialogsTest, EachButtonClicksSendsItsIdOnceAndTheBoardCloses) { pressEachButton(); }

// The battle waits behind the board: without the buttons' pictures the
// board draws its buttons from text, in the same places, and works the same.
TEST_F(RewardDialogsTest, MissingButtonPicturesGiveButtonsDrawnFromText) {
    // The content root is switched before any board is created in this test, so the boards below
    // look for their pictures in the reduced folder.
    useBuiltContentWithout({Res::ui::s_positive_red_01, Res::ui::s_close_01});
    pressEachButton();
    RewardDialog* dialog = show(RenWuJiangLiDialog::createWithDef({RewardDialog::kTypeCloseConfirm, "T", "D", nullptr}));
    const eng::Ref<RewardDialog> keep(dialog);
    // Pair deduction turns the literals into plain char pointers, giving both entries one type, as
    // the braced list requires.
    for (const auto& [position, text] : {std::pair{kConfirmPosition, "确定"}, std::pair{kClosePosition, "关闭"}}) {
        const auto* button = dynamic_cast<const eng::MenuItemSprite*>(buttonAt(dialog, position));
        ASSERT_NE(button, nullptr) << text;
        std::vector<std::string> texts;
        for (const eng::Node* child : button->normalImage()->children()) {
            // A button drawn from text carries its caption as a label under its normal image, so
            // exactly one text is expected there.
            if (const auto* label = dynamic_cast<const eng::Label*>(child)) texts.push_back(label->string());
        }
        EXPECT_EQ(texts, std::vector<std::string>{text});
        EXPECT_GT(button->contentSize().width, 0.0f) << text;
    }
}

TEST_F(RewardDialogsTest, TheGunSpringsUpShinesAndOnlyThenOpensTheBoardWhenTapped) {
    // The dialog keeps a pointer to the weapon, so the weapon is declared before the reference
    // below and is destroyed after it.
    Weapon uzi(Weapon::kUziType);
    HuoDeWuQiDialog* dialog = show(HuoDeWuQiDialog::createWithDef(
            {RewardDialog::kTypeConfirm, &uzi, "T", nullptr, Res::ui::s_text_eWaiJiangLi100}));
    const eng::Ref<HuoDeWuQiDialog> keep(dialog);
    EXPECT_FALSE(dialog->getBoard()->isVisible());
    auto* menu = static_cast<eng::Menu*>(dialog->getChildByTag(HuoDeWuQiDialog::kTagGunMenu));
    ASSERT_NE(menu, nullptr);
    auto* gun = static_cast<eng::MenuItemSprite*>(menuItemsUnder(menu).at(0));
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(gun->normalImage()), Res::ui::s_wqhd_uzi));
    EXPECT_EQ(gun->position(), HuoDeWuQiDialog::kGunPosition);
    // show() has run 0.35 s, and neither the light nor the finger is there yet.
    EXPECT_EQ(dialog->getChildByTag(HuoDeWuQiDialog::kTagEffect), nullptr);

    runSeconds(0.2);  // 0.55 s in: springing is over, the light plays
    const eng::Node* light = dialog->getChildByTag(HuoDeWuQiDialog::kTagEffect);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->position(), HuoDeWuQiDialog::kGunPosition);
    // Both this tap and the one near 1.8 s come too early: the board must stay closed and no click
    // may sound.
    tap(HuoDeWuQiDialog::kGunPosition);
    runSeconds(1.2);  // 1.8 s in
    tap(HuoDeWuQiDialog::kGunPosition);
    EXPECT_FALSE(dialog->getBoard()->isVisible());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 0);

    runSeconds(0.3);  // past 2.05 s: the finger waits for the tap
    // The light and the finger share one tag, so the lookup alone cannot tell them apart. The
    // position does: the light sat on the gun, the finger sits at (450, 220).
    const eng::Node* finger = dialog->getChildByTag(HuoDeWuQiDialog::kTagEffect);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position(), (eng::Vec2{450.0f, 220.0f}));
    EXPECT_NE(dialog->getChildByTag(HuoDeWuQiDialog::kTagCue), nullptr) << "the waiting gun is lit";
    EXPECT_TRUE(menu->isEnabled());
    tapItem(gun);
    EXPECT_TRUE(dialog->getBoard()->isVisible());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    // The tap took the gun's menu off the dialog and no reference holds it, so the menu and gun
    // pointers must not be used from here on.
    EXPECT_EQ(dialog->getChildByTag(HuoDeWuQiDialog::kTagGunMenu), nullptr);
    EXPECT_EQ(dialog->getChildByTag(HuoDeWuQiDialog::kTagEffect), nullptr);
    EXPECT_EQ(dialog->getChildByTag(HuoDeWuQiDialog::kTagCue), nullptr) << "the veil and glow go with the gun";
    // Opening the board sends nothing of its own; listeners have heard only that the dialog was
    // shown.
    EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown}));

    tapItem(buttonAt(dialog, kConfirmPosition));
    EXPECT_EQ(recorder.ids(),
              (std::vector<int>{DialogLayer::kEventShown, RewardDialog::kEventNegative, DialogLayer::kEventHidden}));
    EXPECT_EQ(dialog->parent(), nullptr);
    // Covers the early taps on the gun too: although ignored by the dialog, they did not fall
    // through to the battle.
    EXPECT_EQ(battle->touches, 0);
}

TEST_F(RewardDialogsTest, OnlyTheThreeGunsThatCanBeWonHaveAPicture) {
    // Types 1, 4 and 5 have pictures. The others, including 9 and -1, must give null, so a type
    // without a picture is an ordinary answer and not an error.
    const struct {
        int type;
        const char* picture;
    } cases[] = {
        {0, nullptr}, {1, Res::ui::s_wqhd_uzi}, {2, nullptr}, {3, nullptr}, {4, Res::ui::s_wqhd_de},
        {5, Res::ui::s_wqhd_ak47}, {6, nullptr}, {9, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.picture == nullptr) {
            EXPECT_EQ(HuoDeWuQiDialog::gunPicture(c.type), nullptr);
        } else {
            EXPECT_STREQ(HuoDeWuQiDialog::gunPicture(c.type), c.picture);
        }
        Weapon gun(c.type);
        HuoDeWuQiDialog* dialog = HuoDeWuQiDialog::createWithDef({RewardDialog::kTypeConfirm, &gun, "T", "D", nullptr});
        // The picture decides how the dialog opens. With one, the gun's menu exists and the board
        // is hidden; without one, there is no menu and the board is visible at once, as for a null
        // weapon.
        EXPECT_EQ(dialog->getChildByTag(HuoDeWuQiDialog::kTagGunMenu) != nullptr, c.picture != nullptr);
        EXPECT_EQ(dialog->getBoard()->isVisible(), c.picture == nullptr);
        EXPECT_EQ(dialog->getWeapon(), &gun);
        EXPECT_EQ(dialog->getTitle(), "T");
        EXPECT_EQ(dialog->getDescription(), "D");
        // The null picture passed in reads back as empty text.
        EXPECT_EQ(dialog->getPicture(), "");
    }
}

}  // namespace
