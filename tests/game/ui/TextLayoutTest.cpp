// Every text a player reads, on every dialog and screen: drawn inside the
// screen, inside one of the text areas of the board it stands on (with a
// margin, clear of the board's frame and ornaments), and standing out from
// what is behind it by at least 4.5:1. Each text's ink is found by drawing
// the screen with and without it; the boards' text areas are the ones the
// content generator draws them with.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/world/GameWorld.h"
#include "game/battle/world/GuideLayer.h"
#include "game/battle/world/IGuideListener.h"
#include "game/battle/world/RewardBoards.h"
#include "game/core/GameMap.h"
#include "game/core/Res.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/dialogs/AwardLayer.h"
#include "game/ui/dialogs/DailyTaskLayer.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/dialogs/TouchContinueLayer.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/GameMapsLayer.h"
#include "game/ui/screens/HelpLayer.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/MainLayer.h"
#include "game/ui/screens/WeaponsLayer.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/CampaignFixture.h"
#include "tests/support/ScreenInk.h"
#include "tools/contentgen/PanelAreas.h"

namespace {

using screen_ink::Box;
using screen_ink::describe;
using screen_ink::Frame;
using screen_ink::Ink;
using screen_ink::inkOf;
using screen_ink::kScreenHeight;
using screen_ink::kScreenWidth;

// Room a text keeps from its area's edge and from the screen's.
constexpr float kMargin = 2.0f;
constexpr double kLeastContrast = 4.5;

bool shownOnScreen(const eng::Node* node) {
    for (const eng::Node* n = node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

const std::string* pictureOf(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    if (sprite == nullptr || sprite->texture() == nullptr) return nullptr;
    return &sprite->texture()->name();
}

bool isTextPicture(const std::string& file) {
    return file.rfind("text/", 0) == 0 || file.find("/text_") != std::string::npos;
}

bool isText(const eng::Node* node) {
    if (dynamic_cast<const eng::Label*>(node) != nullptr || dynamic_cast<const eng::AtlasLabel*>(node) != nullptr) {
        return true;
    }
    const std::string* file = pictureOf(node);
    return file != nullptr && isTextPicture(*file);
}

void collectTexts(eng::Node* node, std::vector<eng::Node*>& texts) {
    if (!node->isVisible()) return;
    if (isText(node)) texts.push_back(node);
    for (eng::Node* child : node->children()) collectTexts(child, texts);
}

// The text areas of the nearest board under the node, in the screen's space.
std::vector<Box> areasUnder(const eng::Node* node) {
    for (const eng::Node* n = node->parent(); n != nullptr; n = n->parent()) {
        const std::string* file = pictureOf(n);
        if (file == nullptr) continue;
        const contentgen::PanelAreas* panel = contentgen::panelAreas(*file);
        if (panel == nullptr) continue;
        std::vector<Box> boxes;
        for (const contentgen::PanelArea& area : panel->areas) {
            boxes.push_back(screen_ink::pictureAreaOnScreen(n, area.x, area.y, area.width, area.height));
        }
        return boxes;
    }
    return {};
}

// A text reads when its fill or its outline stands out, whichever carries
// it: a thin digit is mostly outline, a big title mostly fill. So the tenth
// of the ink that stands out most must reach the mark; a grey text on grey
// or a dark one on dark has no such part.
double legibility(std::vector<double> contrasts) {
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() * 9 / 10];
}

std::string textName(const eng::Node* node) {
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
        std::string text = label->string();
        std::replace(text.begin(), text.end(), '\n', '/');
        return "label \"" + text + "\"";
    }
    if (const auto* digits = dynamic_cast<const eng::AtlasLabel*>(node)) return "digits \"" + digits->string() + "\"";
    return "picture " + *pictureOf(node);
}

struct Moment {
    const char* name;
    // Shows the dialog or screen in the fixture's scene, runs it to the
    // moment its texts are all up and answers the node in front (the one
    // the player reads), whose texts are checked.
    std::function<eng::Node*(class TextLayoutTest&)> show;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class TextLayoutTest : public CampaignFixture, public testing::WithParamInterface<Moment> {
public:
    void SetUp() override {
        CampaignFixture::SetUp();
        Res::str::checkInit();
        // The dialogs of a battle show over a battlefield, the bright snow.
        battle = BattleStandIn::create();
        eng::Sprite* field = UiFactory::sprite(Res::maps::s_map_03, {0.0f, 0.0f}, {0.0f, 0.0f});
        battle->addChild(field);
        scene->addChild(battle);
    }

    template <class Layer>
    Layer* screen(Layer* layer) {
        scene->addChild(layer);
        layer->show();
        return layer;
    }
    template <class Dialog>
    Dialog* dialog(Dialog* shown) {
        shown->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        return shown;
    }
    void tapAt(const eng::Vec2& at) { tap(at); }
    void run(double seconds) { runSeconds(seconds); }

    BattleStandIn* battle = nullptr;
};

TEST_P(TextLayoutTest, EveryTextSitsInsideItsBoardAndTheScreenAndStandsOut) {
    eng::Node* front = GetParam().show(*this);
    ASSERT_NE(front, nullptr);
    std::vector<eng::Node*> texts;
    collectTexts(front, texts);
    // A blinking text is judged at its brightest.
    for (eng::Node* text : texts) {
        text->stopAllActions();
        text->setOpacity(255);
    }
    std::unique_ptr<eng::SoftwareRenderer> renderer = screen_ink::screenRenderer();
    ASSERT_NE(renderer, nullptr);
    Frame shown(*renderer), hidden(*renderer);
    shown.draw();
    if (const char* folder = std::getenv("LASTWALL_LAYOUT_SHOTS")) {
        renderer->savePng(std::string(folder) + "/" + GetParam().name + ".png");
    }
    ASSERT_FALSE(texts.empty());

    const Box screenBox{0, 0, kScreenWidth, kScreenHeight};
    std::vector<std::pair<std::string, Box>> placed;
    for (eng::Node* text : texts) {
        if (!shownOnScreen(text)) continue;
        // Only the text's own drawing goes: a plate it carries behind it
        // stays, as what the text is read against.
        text->setOpacity(0);
        hidden.draw();
        text->setOpacity(255);
        const Ink ink = inkOf(shown, hidden);
        if (ink.contrasts.empty()) continue;  // an empty label, or one under a cover
        SCOPED_TRACE(textName(text) + " at " + describe(ink.box));
        EXPECT_TRUE(ink.box.inside(screenBox, kMargin)) << "runs off the screen";
        const std::vector<Box> areas = areasUnder(text);
        if (!areas.empty()) {
            const bool inArea = std::any_of(areas.begin(), areas.end(),
                                            [&](const Box& area) { return ink.box.inside(area, kMargin); });
            std::string list;
            for (const Box& area : areas) list += " " + describe(area);
            EXPECT_TRUE(inArea) << "leaves its board's text areas:" << list;
        }
        EXPECT_GE(legibility(ink.contrasts), kLeastContrast) << "does not stand out from what is behind it";
        for (const auto& [name, box] : placed) {
            EXPECT_TRUE(box.right <= ink.box.left || ink.box.right <= box.left || box.top <= ink.box.bottom ||
                        ink.box.top <= box.bottom)
                    << "runs into " << name << " at " << describe(box);
        }
        placed.emplace_back(textName(text), ink.box);
    }
    EXPECT_FALSE(placed.empty());
}

template <class Dialog>
Dialog* firstChildOf(const eng::Node* parent) {
    for (eng::Node* child : parent->children()) {
        if (auto* found = dynamic_cast<Dialog*>(child)) return found;
    }
    return nullptr;
}

GameResultLayer* showWin(TextLayoutTest& t) {
    GameManager::sharedInstance()->setGolden(500);
    GameResultLayer* result = GameResultLayer::Builder{false}.create();
    result->setMedalCount(3);
    result->setKillNum(64);
    result->setGolden(980);
    t.dialog(result);
    t.run(2.5);  // the medals, the buttons and the lottery panel are up
    return result;
}

eng::Node* showGunBoard(TextLayoutTest& t, int weaponType) {
    HuoDeWuQiDialog* board = t.dialog(RewardBoards::gunBoard(weaponType));
    t.run(2.2);  // the gun has sprung up and shone
    t.tapAt({400, 240});
    t.run(0.5);
    return board;
}

// The battle's guides as the level battle draws them: the "got it" lines
// beside the bomb buttons and the line about the gun buttons.
class GuideTexts : public IGuideListener {
public:
    explicit GuideTexts(int tag) : m_tag(tag) {}
    bool onGuideStep(GuideLayer*, int, int step, eng::Rect& touchArea, eng::Node* content) override {
        if (step != 0) return true;
        GameWorld::drawGuide(m_tag, content);
        touchArea = eng::Rect(0.0f, 0.0f, kScreenWidth, kScreenHeight);
        return false;
    }

private:
    int m_tag;
};

GuideTexts s_rocketGuide(GameWorld::kTagGuideRocket), s_nuclearGuide(GameWorld::kTagGuideNuclear),
    s_gunGuide(GameWorld::kTagGuideWeapons);

eng::Node* showGuide(TextLayoutTest& t, GuideTexts& texts) {
    GuideLayer* guide = GuideLayer::create();
    guide->guideBegin(&texts);
    t.dialog(guide);
    t.run(0.5);
    return guide;
}

const Moment kMoments[] = {
    {"guide_bombs", [](TextLayoutTest& t) { return showGuide(t, s_rocketGuide); }},
    {"guide_nuclear", [](TextLayoutTest& t) { return showGuide(t, s_nuclearGuide); }},
    {"guide_guns", [](TextLayoutTest& t) { return showGuide(t, s_gunGuide); }},
    {"loading_done",
     [](TextLayoutTest& t) -> eng::Node* {
         LoadingLayer* loading = t.screen(LoadingLayer::create());
         loading->setProgress(100);
         loading->animToProgress(100);
         t.run(1.5);
         return loading;
     }},
    {"main_menu_award", [](TextLayoutTest& t) -> eng::Node* { eng::Node* menu = t.screen(MainLayer::create()); t.run(1.5); return menu; }},
    {"help", [](TextLayoutTest& t) -> eng::Node* { eng::Node* help = t.screen(HelpLayer::create()); t.run(0.5); return help; }},
    {"maps", [](TextLayoutTest& t) -> eng::Node* { eng::Node* maps = t.screen(GameMapsLayer::create()); t.run(0.5); return maps; }},
    {"levels",
     [](TextLayoutTest& t) -> eng::Node* {
         GameLevelLayer* levels = GameLevelLayer::create();
         levels->setGameMap(&GameMap::s_all[0]);
         t.screen(levels);
         t.run(0.5);
         return levels;
     }},
    {"weapons", [](TextLayoutTest& t) -> eng::Node* { eng::Node* weapons = t.screen(WeaponsLayer::create()); t.run(0.5); return weapons; }},
    {"daily_tasks", [](TextLayoutTest& t) -> eng::Node* { eng::Node* tasks = t.dialog(DailyTaskLayer::create()); t.run(0.5); return tasks; }},
    {"award_board", [](TextLayoutTest& t) -> eng::Node* { eng::Node* award = t.dialog(AwardLayer::create()); t.run(0.5); return award; }},
    {"alert",
     [](TextLayoutTest& t) -> eng::Node* {
         eng::Node* alert = t.dialog(AlertLayer::Builder{AlertLayer::kTypePositive, "不足50金币!"}.create());
         t.run(0.5);
         return alert;
     }},
    {"alert_two_buttons",
     [](TextLayoutTest& t) -> eng::Node* {
         eng::Node* alert = t.dialog(AlertLayer::Builder{AlertLayer::kTypeNegativePositive, "确定要退出游戏吗？"}.create());
         t.run(0.5);
         return alert;
     }},
    {"touch_continue", [](TextLayoutTest& t) -> eng::Node* { eng::Node* overlay = t.dialog(TouchContinueLayer::create()); t.run(0.5); return overlay; }},
    {"result_defeat",
     [](TextLayoutTest& t) -> eng::Node* {
         GameResultLayer* result = GameResultLayer::Builder{true}.create();
         result->setKillNum(128);
         result->setGolden(2350);
         t.dialog(result);
         t.run(0.5);
         return result;
     }},
    {"result_lottery", [](TextLayoutTest& t) -> eng::Node* { return showWin(t); }},
    {"lottery_prize",
     [](TextLayoutTest& t) -> eng::Node* {
         GameResultLayer* result = showWin(t);
         t.tapAt({630, 140});
         t.run(1.0);
         return firstChildOf<AlertLayer>(result);
     }},
    {"task_board_first_blood",
     [](TextLayoutTest& t) -> eng::Node* { eng::Node* board = t.dialog(RewardBoards::taskBoard(GameManager::TaskKill1)); t.run(0.5); return board; }},
    {"task_board_close_confirm",
     [](TextLayoutTest& t) -> eng::Node* { eng::Node* board = t.dialog(RewardBoards::taskBoard(GameManager::TaskKill100)); t.run(0.5); return board; }},
    {"gun_board_uzi", [](TextLayoutTest& t) { return showGunBoard(t, Weapon::kUziType); }},
    {"gun_board_desert_eagle", [](TextLayoutTest& t) { return showGunBoard(t, Weapon::kDesertEagleType); }},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, TextLayoutTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
