#pragma once

#include <string>

// The wall in front of the gunner: its hit points and its two pictures.
class Wall {
public:
    using Type = int;
    static constexpr int kCount = 3;

    static Wall s_allWalls[kCount];

    // Built on first use; null for a type outside 0..2.
    static Wall* getWall(Type type);

    int hp = 0;
    float redTime = 0.0f;  // seconds of the red flash after a blow
    std::string picture;
    std::string redPicture;

private:
    static bool s_inited;
};
