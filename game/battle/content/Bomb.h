#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

class BombGenerator;

// One of the two bombs beside the gun: the rocket (a salvo of three that
// burns the zombies where the player released the drag) and the nuclear bomb
// (one that falls on the centre and hits every zombie). Each record keeps
// how many the player owns, written through to the settings store.
class Bomb : public eng::Object {
public:
    using Type = int;
    static constexpr Type kRocket = 0;
    static constexpr Type kNuclear = 1;
    static constexpr int kCount = 2;
    static constexpr int kSpreadCount = 3;
    // The most of one bomb a player can hold; a stored count past it (or
    // below 0) is read as the nearest bound, and gains stop there.
    static constexpr int kMostCount = 999999999;

    static Bomb s_all[kCount];

    // Builds the table on first use; null for a type outside 0..1.
    static Bomb* getBomb(Type type);
    // Appends both records, rocket first.
    static std::vector<Bomb*>& copyAll(std::vector<Bomb*>& bombs);
    static BombGenerator* getBombGenerator();
    // The settings key of a bomb's count.
    static std::string countKey(Type type);

    Bomb() = default;

    // The persistent count of this record; save flushes the store.
    void read();
    void save() const;
    // Adds (or, negative, takes) bombs within 0 .. kMostCount.
    void add(int bombs);

    int getType() const { return type; }
    // Where the second and later bombs of a salvo land, from the first.
    const eng::Vec2& getSpreadOffset(int i) const { return spreadOffsets[i]; }
    const eng::Rect& getHarmArea() const { return harmArea; }
    int getHarm() const { return harm; }
    float getCooldown() const { return cooldown; }
    float getDropInterval() const { return dropInterval; }
    int getDropCount() const { return dropCount; }
    float getFallSpeed() const { return fallSpeed; }
    int getFallAngle() const { return fallAngle; }
    const std::string& getIntroText() const { return introText; }
    const std::string& getShopPicture() const { return shopPicture; }
    const std::string& getShopImage() const { return shopImage; }
    int getCount() const { return count; }
    // The stock the player has; add() and read() change it in play.
    void setCount(int value) { count = value; }
    const std::string& getReadySound() const { return readySound; }
    const std::string& getLaunchSound() const { return launchSound; }
    const std::string& getExplodeSound() const { return explodeSound; }
    const eng::Vec2& getFallAnchor() const { return fallAnchor; }
    const eng::Vec2& getExplodeAnchor() const { return explodeAnchor; }
    const std::string& getFallPattern() const { return fallPattern; }
    const std::string& getExplodePattern() const { return explodePattern; }
    const std::string& getFallFrame0() const { return fallFrame0; }
    const std::string& getExplodeFrame0() const { return explodeFrame0; }
    int getFallFrameCount() const { return fallFrameCount; }
    int getExplodeFrameCount() const { return explodeFrameCount; }
    float getFallDelay() const { return fallDelay; }
    float getExplodeDelay() const { return explodeDelay; }
    const std::string& getButtonPicture() const { return buttonPicture; }
    const std::string& getCooldownPicture() const { return cooldownPicture; }
    const std::string& getLabelPicture() const { return labelPicture; }

private:
    int type = 0;
    eng::Vec2 spreadOffsets[kSpreadCount];  // the second and later bombs of a salvo
    eng::Rect harmArea;  // relative to the landing position
    int harm = 0;
    float cooldown = 0.0f;
    float dropInterval = 0.0f;
    int dropCount = 0;
    float fallSpeed = 0.0f;  // points per second along the fall
    int fallAngle = 0;  // degrees from the vertical
    std::string introText;  // looked up once, when the table is built
    std::string shopPicture;
    std::string shopImage;
    int count = 0;
    std::string readySound;
    std::string launchSound;
    std::string explodeSound;
    eng::Vec2 fallAnchor;
    eng::Vec2 explodeAnchor;
    std::string fallPattern;
    std::string explodePattern;
    std::string fallFrame0;
    std::string explodeFrame0;
    int fallFrameCount = 0;
    int explodeFrameCount = 0;
    float fallDelay = 0.0f;
    float explodeDelay = 0.0f;
    std::string buttonPicture;
    std::string cooldownPicture;
    std::string labelPicture;

    static void checkInit();
    // The built-in values of each kind.
    void fillRocket();
    void fillNuclear();
};
