/*
 * Checks the main menu: its intro, buttons, music and sound switches, daily award and shaking
 * background. Most tests first store a recent start so that no award dialog appears, then create
 * the menu and run past the intro, because touches are off until then. Taps go to fixed screen
 * positions, and the results are read from the recorder, the audio backend, the game manager and
 * the stored settings. The stored start has to be written before the menu is created and its login
 * check runs.
 */
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemToggle.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/UiFixture.h"
#include "game/ui/screens/MainLayer.h"

namespace {

// These points serve both to tap a switch and to find its item, so they have to match the place
// where the item comes to rest.
constexpr eng::Vec2 kMusicSwitch{768, 156};
constexpr eng::Vec2 kSoundSwitch{768, 94};

class MainLayerTest : public UiFixture {
protected:
    // A start a few hours after the previous one: no award is due.
    void startWithoutAward() {
        eng::UserDefaults& store = eng::UserDefaults::instance();
        // A last start three hours back, with a stored count of 2, makes the login check find
        // nothing due. The store starts without these values, which counts as a first start and
        // brings up the award.
        store.setInt("lastTime", static_cast<int>(eng::Clock::now() - 3 * 3600));
        store.setInt("count", 2);
    }

    MainLayer* createMenu() {
        menu = MainLayer::create();
        listenTo(menu, recorder);
        scene->addChild(menu);
        return menu;
    }

    // Touches are on again 1.4 s after the start, so 1.5 s leaves a small margin.
    void runIntro() { runSeconds(1.5); }

    // Finds an item by its resting position, so it is of use after the intro. It returns null when
    // no item stands there.
    eng::MenuItem* itemAt(const eng::Vec2& position) const {
        for (eng::Node* child : menu->getMenu()->children()) {
            if (child->position() == position) return static_cast<eng::MenuItem*>(child);
        }
        return nullptr;
    }

    // The result is null when the place is empty and also when the item there is not a toggle.
    eng::MenuItemToggle* switchAt(const eng::Vec2& position) const {
        return dynamic_cast<eng::MenuItemToggle*>(itemAt(position));
    }

    int musicStarts() const { return static_cast<int>(audio->count("playMusic")); }

    MainLayer* menu = nullptr;
    EventRecorder recorder;
};

TEST_F(MainLayerTest, TheIntroKeepsTouchesOffUntilEverythingHasFlownIn) {
    startWithoutAward();
    createMenu();
    EXPECT_FALSE(touchesOn());
    EXPECT_TRUE(menu->isIntroRunning());
    EXPECT_FALSE(menu->onBackKeyClicked());
    EXPECT_EQ(audio->music(), Res::music::s_menu);
    EXPECT_TRUE(audio->isMusicLooping());
    EXPECT_TRUE(shows(menu->getBackground(), Res::background::s_main_01));

    runSeconds(1.2);
    EXPECT_FALSE(touchesOn());
    // The two flags do not end together: at 1.2 s the intro counts as over while touches are still
    // off, and at 1.4 s they are back.
    EXPECT_FALSE(menu->isIntroRunning());  // the login check ran halfway
    runSeconds(0.2);
    EXPECT_TRUE(touchesOn());
    EXPECT_TRUE(menu->onBackKeyClicked());
    EXPECT_EQ(menu->getLoginDay(), 0);
    EXPECT_EQ(menu->getChildByTag(MainLayer::kTagAwardDialog), nullptr);
    // Four buttons, as tapped in the button test, and the two switches.
    EXPECT_EQ(menu->getMenu()->children().size(), 6u);
}

TEST_F(MainLayerTest, AMenuTakenAwayDuringItsIntroGivesTheTouchesBack) {
    startWithoutAward();
    createMenu();
    runSeconds(0.5);
    // Without this check the test would prove nothing, as touches that were never off would pass
    // the last line too.
    ASSERT_FALSE(touchesOn());
    menu->removeFromParent();
    EXPECT_TRUE(touchesOn());
}

TEST_F(MainLayerTest, EachButtonReportsItsChoiceWithAClick) {
    startWithoutAward();
    createMenu();
    runIntro();
    const struct {
        eng::Vec2 position;
        int event;
    } buttons[] = {
        {{400, 165}, MainLayer::kEventBegin},
        {{52, 94}, MainLayer::kEventWeapons},
        {{400, 87}, MainLayer::kEventEndless},
        {{768, 32}, MainLayer::kEventHelp},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.event);
        recorder.events.clear();
        audio->clearCalls();
        tap(button.position);
        // The whole list is compared, so a second event from the same tap would fail as well.
        EXPECT_EQ(recorder.ids(), std::vector<int>{button.event});
        EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
        EXPECT_EQ(recorder.events.at(0).sender, menu);
        EXPECT_STREQ(recorder.events.at(0).name, "MainLayer");
    }
}

TEST_F(MainLayerTest, TheMusicSwitchStopsAndRestartsTheMenuMusicAndIsStored) {
    startWithoutAward();
    createMenu();
    runIntro();
    ASSERT_EQ(switchAt(kMusicSwitch)->selectedIndex(), 0u);
    // The menu has already started its music by now, so the test compares with this count and not
    // with zero.
    const int startsBefore = musicStarts();

    tap(kMusicSwitch);
    EXPECT_EQ(audio->musicState(), eng::RecordingAudioBackend::MusicState::Stopped);
    EXPECT_FALSE(GameManager::sharedInstance()->isMusicEnabled());
    // The default is the opposite of the expected value here and in the check after the second
    // tap, so a setting that was not stored cannot pass.
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("music_enabled", true));
    EXPECT_EQ(switchAt(kMusicSwitch)->selectedIndex(), 1u);

    tap(kMusicSwitch);
    EXPECT_EQ(audio->musicState(), eng::RecordingAudioBackend::MusicState::Playing);
    EXPECT_EQ(audio->music(), Res::music::s_menu);
    EXPECT_EQ(musicStarts(), startsBefore + 1);
    EXPECT_TRUE(eng::UserDefaults::instance().getBool("music_enabled", false));
    EXPECT_EQ(effectPlays(Res::sound::s_click), 2);
}

TEST_F(MainLayerTest, TheSoundSwitchClicksUnderTheOldSetting) {
    startWithoutAward();
    createMenu();
    runIntro();
    tap(kSoundSwitch);  // off: this click is still heard
    EXPECT_FALSE(GameManager::sharedInstance()->isSoundEnabled());
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("sound_enabled", true));
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    tap(kSoundSwitch);  // on: this one is silent
    EXPECT_TRUE(GameManager::sharedInstance()->isSoundEnabled());
    // The count stays at 1 because the click is played before the setting changes, and at that
    // moment sound was still off.
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    // The begin button proves that sound really is back: its click raises the count to 2.
    tap({400, 165});
    EXPECT_EQ(effectPlays(Res::sound::s_click), 2);
}

TEST_F(MainLayerTest, TheSwitchesStartFromTheStoredSettings) {
    for (bool music : {true, false}) {
        for (bool sound : {true, false}) {
            SCOPED_TRACE(testing::Message() << "music " << music << " sound " << sound);
            // The settings are made before the menu is created, since it reads them for the first
            // position of its switches and to decide whether to start music.
            GameManager::sharedInstance()->setMusicEnabled(music);
            GameManager::sharedInstance()->setSoundEnabled(sound);
            audio->clearCalls();
            startWithoutAward();
            createMenu();
            runIntro();
            EXPECT_EQ(switchAt(kMusicSwitch)->selectedIndex(), music ? 0u : 1u);
            EXPECT_EQ(switchAt(kSoundSwitch)->selectedIndex(), sound ? 0u : 1u);
            EXPECT_EQ(musicStarts(), music ? 1 : 0);
            // Each of the four combinations gets its own menu; one left behind would lie under the
            // next.
            menu->removeFromParent();
        }
    }
}

TEST_F(MainLayerTest, TheBackKeyWaitsForTheAwardDialogToClose) {
    // The stored start is left out on purpose, so the award dialog opens during the intro.
    createMenu();  // the first start ever: day 1 is due
    runIntro();
    EXPECT_TRUE(touchesOn());
    ASSERT_NE(menu->getChildByTag(MainLayer::kTagAwardDialog), nullptr);
    EXPECT_EQ(menu->getLoginDay(), 1);
    EXPECT_FALSE(menu->onBackKeyClicked());

    tap({400, 165});  // the begin button lies under the board
    EXPECT_TRUE(recorder.events.empty());

    tapItem(menuItemsUnder(menu->getChildByTag(MainLayer::kTagAwardDialog)).at(0));
    // Closing the dialog by its first item leaves the player with the 200 gold of day 1, and the
    // back key works again.
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 200);
    EXPECT_TRUE(menu->onBackKeyClicked());
}

TEST_F(MainLayerTest, TheBackgroundShakesNowAndThenAlsoWhileHidden) {
    startWithoutAward();
    createMenu();
    runIntro();
    menu->hide();
    // A shake shows the second picture five times in 0.5 s; then the
    // background rests for 2 to 5 s.
    int shakes = 0;
    int flashes = 0;
    // Far enough back that a flash in the very first frame counts as a new shake: 0 - (-1000) is
    // more than 60.
    int lastFlash = -1000;
    bool flashing = false;
    // 12 s at 60 frames a second, which is 720 frames, looked at one by one so that no short flash
    // is missed.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        runFrames(1);
        const bool now = shows(menu->getBackground(), Res::background::s_main_02);
        if (now && !flashing) {
            ++flashes;
            // Flashes of one shake start within 30 frames, while the rest between shakes takes at
            // least 120, so a gap of more than 60 marks a new shake.
            if (frame - lastFlash > 60) ++shakes;
            lastFlash = frame;
        }
        flashing = now;
    }
    // A shake and its rest take 2.5 to 5.5 s, so 12 s hold at least 2 (12 / 5.5 is about 2.2) and
    // at most 5 (12 / 2.5 is 4.8).
    EXPECT_GE(shakes, 2);
    EXPECT_LE(shakes, 5);
    EXPECT_LE(flashes, 5 * shakes);
    // The last shake may be cut off by the end of the loop, so only the ones before it are sure to
    // have all five flashes.
    EXPECT_GE(flashes, 5 * (shakes - 1));
}

}  // namespace
