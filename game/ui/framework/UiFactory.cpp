/*
 * Builds the sprites, buttons and animations that screens and dialogs are put together from. Both
 * sprite() calls end in Utils::pictureSprite, and the picture buttons, the finger and the titled
 * screen are built on them in turn. Nothing is kept between calls: new nodes are handed back or
 * hung on a node passed in.
 */
#include "game/ui/framework/UiFactory.h"

#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

eng::Sprite* UiFactory::sprite(const char* file) { return Utils::pictureSprite(file); }

eng::Sprite* UiFactory::sprite(const char* file, const eng::Vec2& anchor, const eng::Vec2& position) {
    eng::Sprite* picture = sprite(file);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    return picture;
}

void UiFactory::setPicture(eng::Sprite* sprite, const std::string& file) {
    // A null sprite is passed over, so a caller need not check for one first.
    if (sprite != nullptr) sprite->setTexture(eng::TextureCache::instance().addImage(file));
}

eng::MenuItemSprite* UiFactory::button(const char* normal, const char* pressed, eng::MenuItem::Callback callback) {
    return eng::MenuItemSprite::create(sprite(normal), sprite(pressed), std::move(callback));
}

eng::MenuItemSprite* UiFactory::textButton(const std::string& text, const char* missingPicture,
                                           eng::MenuItem::Callback callback) {
    constexpr eng::Color4B kFace{40, 40, 40, 220};
    constexpr eng::Color4B kPressedFace{90, 90, 90, 220};
    constexpr float kFontSize = 22.0f;
    const eng::Size size = eng::BuiltContent::instance().pictureSize(missingPicture).value_or(kTextButtonSize);
    // Runs once for each look: a node hangs under one parent only, so the two looks cannot share a
    // panel or a label.
    auto face = [&](const eng::Color4B& colour) {
        eng::Sprite* face = eng::Sprite::create();
        // Without a picture the sprite has no size of its own, so it is given the panel's.
        face->setContentSize(size);
        face->addChild(eng::ColorLayer::create(colour, size.width, size.height));
        eng::Label* label = eng::Label::create(text, Res::font::s_default, kFontSize, size, eng::Label::HAlignment::Center,
                                               eng::Label::VAlignment::Center);
        // The label's box is as large as the panel. Set from the corner it covers the panel
        // exactly, and the alignment centres the text in it.
        label->setAnchorPoint({0.0f, 0.0f});
        label->setPosition(0.0f, 0.0f);
        face->addChild(label);
        return face;
    };
    return eng::MenuItemSprite::create(face(kFace), face(kPressedFace), std::move(callback));
}

eng::Action* UiFactory::foreverAnimation(const char* format, float frameSeconds, int frames, int first) {
    return eng::RepeatForever::create(
            eng::Animate::create(Utils::createAnimByFile(format, frameSeconds, frames, first)));
}

eng::Sprite* UiFactory::tappingFinger(const eng::Vec2& position, float frameSeconds) {
    constexpr int kFingerFrames = 2;
    eng::Sprite* finger = sprite(Res::guide::s_finger_01);
    finger->setPosition(position);
    finger->runAction(foreverAnimation(Res::guide::s_finger_0x, frameSeconds, kFingerFrames, 1));
    return finger;
}

void UiFactory::backWithPlate(eng::Label* label) {
    constexpr float kPadding = 8.0f;
    constexpr eng::Color4B kPlate{12, 14, 18, 190};
    const eng::Size& text = label->contentSize();
    // The text is measured once: one of 100 by 20 gets a plate of 116 by 36, and a later change of
    // text leaves the plate as it is.
    eng::ColorLayer* plate = eng::ColorLayer::create(kPlate, text.width + 2 * kPadding, text.height + 2 * kPadding);
    plate->setPosition(-kPadding, -kPadding);
    label->addChild(plate, -1);
}

eng::Sprite* UiFactory::titledScreen(eng::Node* screen, const char* picture, const char* title) {
    eng::Sprite* background = sprite(picture, {0.0f, 0.0f}, {0.0f, 0.0f});
    screen->addChild(background);
    background->addChild(sprite(Res::ui::s_top_bar_02, {0.5f, 0.5f}, {400.0f, 447.0f}));
    background->addChild(sprite(Res::ui::s_bottom_bar_02, {0.5f, 0.5f}, {400.0f, 22.0f}));
    // Added after the top bar, so that the title is drawn over it.
    background->addChild(sprite(title, {0.5f, 0.5f}, {400.0f, 450.0f}));
    return background;
}
