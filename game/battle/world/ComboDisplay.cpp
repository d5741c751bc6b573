/*
 * Shows a word picture and a number side by side as one node, centred on the node's position. Each
 * show lays both out again, since their widths can change, and restarts the pop, stay and hide
 * sequence.
 */
#include "game/battle/world/ComboDisplay.h"

#include <string>

#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr int kComboDigitWidth = 32;
constexpr int kComboDigitHeight = 46;
// Never seen: the node stays hidden until show has set the real number.
constexpr char kFirstText[] = "123";
}  // namespace

ComboDisplay* ComboDisplay::create(const char* wordPicture) { return eng::make<ComboDisplay>(&ComboDisplay::initWithWord, wordPicture); }

bool ComboDisplay::initWithWord(const char* wordPicture) {
    if (!init()) return false;
    setVisible(false);
    comboLabel = Utils::pictureSprite(wordPicture);
    // Both parts are anchored at the middle of their left edge, so each x below is where that part
    // begins.
    comboLabel->setAnchorPoint({0.0f, 0.5f});
    addChild(comboLabel);
    comboNum = eng::AtlasLabel::create(kFirstText, eng::TextureCache::instance().addImage(Res::text::s_num_combo),
                                       kComboDigitWidth, kComboDigitHeight, '0');
    comboNum->setAnchorPoint({0.0f, 0.5f});
    comboNum->setPosition(comboLabel->contentSize().width, 0.0f);
    addChild(comboNum);
    return true;
}

void ComboDisplay::setWordPicture(const char* file) {
    comboLabel->setTexture(eng::TextureCache::instance().addImage(file));
}

void ComboDisplay::show(int comboCount) {
    comboNum->setString(std::to_string(comboCount));
    const float wordWidth = comboLabel->contentSize().width;
    // A word 100 wide and a number 64 wide give half = 82: the word starts at -82, the number at
    // 18 and ends at 82.
    const float half = (wordWidth + comboNum->contentSize().width) / 2.0f;
    comboLabel->setPosition(-half, 0.0f);
    comboNum->setPosition(wordWidth - half, 0.0f);
    // Without this, the Hide of an earlier kill's sequence would cut the new display short.
    stopAllActions();
    setScale(kPopStartScale);
    setVisible(true);
    runAction(eng::Sequence::create(eng::ScaleTo::create(kPopSeconds, 1.0f), eng::DelayTime::create(kStaySeconds),
                                    eng::Hide::create()));
}
