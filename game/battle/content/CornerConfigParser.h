#pragma once

#include <string>

#include "game/battle/content/Route.h"
#include "game/battle/content/TableConfigParser.h"

// Reads a battlefield's corners file: <Corners><Corner> with Id, Pos,
// Action (0..5) and CanBeAttack, and an optional AttackTime that nothing
// uses. A complete corner replaces any earlier one of its id; the end of
// the list stores the dictionary, even an empty one, under the file name.
class CornerConfigParser : public TableConfigParser {
public:
    explicit CornerConfigParser(std::string fileName);

    // Reads the file this parser was made for.
    bool parseFile() { return TableConfigParser::parseFile(m_fileName); }

private:
    void listStarted() override;
    void listEnded() override;
    void commitItem() override;

    std::string m_fileName;
    Route::CornerDict m_corners;
    int m_id = 0;
    eng::Vec2 m_pos;
    int m_action = 0;
    bool m_canBeAttack = false;
    float m_attackTime = 0.0f;
};
