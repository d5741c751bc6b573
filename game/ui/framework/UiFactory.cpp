#include "ui/framework/UiFactory.h"

#include "core/Utils.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

eng::Sprite* UiFactory::sprite(const char* file) { return Utils::pictureSprite(file); }

eng::Sprite* UiFactory::sprite(const char* file, const eng::Vec2& anchor, const eng::Vec2& position) {
    eng::Sprite* picture = sprite(file);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    return picture;
}

void UiFactory::setPicture(eng::Sprite* sprite, const std::string& file) {
    if (sprite != nullptr) sprite->setTexture(eng::TextureCache::instance().addImage(file));
}

eng::MenuItemSprite* UiFactory::button(const char* normal, const char* pressed, eng::MenuItem::Callback callback) {
    return eng::MenuItemSprite::create(sprite(normal), sprite(pressed), std::move(callback));
}
