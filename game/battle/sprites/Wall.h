#pragma once

#include <string>

// The wall in front of the gunner: its hit points, its two pictures and the
// damage laid over it as its blood runs out.
class Wall {
public:
    using Type = int;
    static constexpr int kCount = 3;

    static Wall s_allWalls[kCount];

    // Built on first use; null for a type outside 0..2.
    static Wall* getWall(Type type);

    int getHp() const { return hp; }
    // The long-running players and benchmarks arrange a wall no boss brings
    // down, and give the built-in one back afterwards.
    void setHp(int hitPoints) { hp = hitPoints; }
    // Seconds of the red flash after a blow.
    float getRedTime() const { return redTime; }
    const std::string& getPicture() const { return picture; }
    const std::string& getRedPicture() const { return redPicture; }
    const std::string& getDamagePicture() const { return damagePicture; }

private:
    Wall() = default;
    Wall(int hitPoints, float flashSeconds, const char* wallPicture, const char* flashPicture, const char* damaged)
        : hp(hitPoints), redTime(flashSeconds), picture(wallPicture), redPicture(flashPicture), damagePicture(damaged) {}

    int hp = 0;
    float redTime = 0.0f;
    std::string picture;
    std::string redPicture;
    std::string damagePicture;

    static bool s_inited;
};
