#pragma once

#include "engine/scene/Node.h"

namespace eng {
class AtlasLabel;
class Sprite;
}  // namespace eng

// The word and number of the kill combo at the top of the field: it pops
// up centred on its position for a second after each kill that counts.
class ComboDisplay : public eng::Node {
public:
    static constexpr float kPopSeconds = 0.05f;
    static constexpr float kStaySeconds = 1.0f;
    static constexpr float kPopStartScale = 0.2f;

    // Hidden, with the word picture of the file.
    static ComboDisplay* create(const char* wordPicture);

    // Level battles show their own word.
    void setWordPicture(const char* file);
    void show(int comboCount);

private:
    eng::Sprite* comboLabel = nullptr;
    eng::AtlasLabel* comboNum = nullptr;

    friend class eng::MakeAccess;
    ComboDisplay() = default;
    bool initWithWord(const char* wordPicture);
};
