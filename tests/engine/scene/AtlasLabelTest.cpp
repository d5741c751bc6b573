/*
 * Draws labels whose characters are cut from a small map of coloured squares, then reads back one
 * pixel in the middle of each character cell. A character picks its glyph by its distance from the
 * map's first character, so the colours on screen spell out which glyphs were chosen.
 */
#include <initializer_list>

#include "tests/support/RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/AtlasLabel.h"

namespace {

using namespace rendertest;
using eng::AtlasLabel;

// Four 10 x 10 glyphs in two rows: '0' red, '1' green (top row), '2' blue,
// '3' white (bottom row).
eng::Texture2D* digitMap() {
    eng::Image image(20, 20);
    const eng::Color4B colours[] = {kRed, kGreen, kBlue, kWhite};
    // The glyphs run row by row: i = 2 gives x 0, y 10, the left square of the second row.
    for (int i = 0; i < 4; ++i) fillArea(image, SDL_Rect{(i % 2) * 10, (i / 2) * 10, 10, 10}, colours[i]);
    return eng::Texture2D::createWithImage(std::move(image), "digits");
}

class AtlasLabelTest : public RenderTest {
protected:
    // Colour at the middle of the i-th character of a label placed at (100, 100).
    eng::Color4B glyphAt(int i) const { return at(105 + 10 * i, 105); }
    void expectGlyphs(std::initializer_list<eng::Color4B> colours) const {
        int i = 0;
        for (const eng::Color4B& colour : colours) {
            EXPECT_EQ(glyphAt(i), colour) << "character " << i;
            ++i;
        }
    }
};

TEST_F(AtlasLabelTest, EachCharacterShowsItsGlyphFromTheMap) {
    AtlasLabel* label = AtlasLabel::create("3120", digitMap(), 10, 10, '0');
    label->setPosition(100, 100);
    scene->addChild(label);
    frames();
    EXPECT_EQ(label->contentSize(), (eng::Size{40, 10}));
    // The fifth colour is read at x 145, past the 40 wide label, and must be background.
    expectGlyphs({kWhite, kGreen, kBlue, kRed, kBlack});
}

TEST_F(AtlasLabelTest, NewStringReplacesTheGlyphsAndUnknownCharactersLeaveGaps) {
    AtlasLabel* label = AtlasLabel::create("0000", digitMap(), 10, 10, '0');
    label->setPosition(100, 100);
    scene->addChild(label);
    // '9' lies past the four glyphs, '/' is one before '0' and 'x' is far beyond. Each still takes
    // up its 10 points, so '2' stays in the fifth cell and the width is 50.
    label->setString("1x9/2");
    frames();
    EXPECT_EQ(label->string(), "1x9/2");
    EXPECT_EQ(label->contentSize(), (eng::Size{50, 10}));
    expectGlyphs({kGreen, kBlack, kBlack, kBlack, kBlue});
}

TEST_F(AtlasLabelTest, BadItemSizeIsReportedAndDrawsNothing) {
    std::string logged;
    eng::setLogSink([&](const std::string& line) { logged = line; });
    AtlasLabel* label = AtlasLabel::create("12", digitMap(), 0, 10, '0');
    // The sink refers to the local string and has to be taken out before that goes out of scope.
    eng::setLogSink(nullptr);
    EXPECT_NE(logged.find("invalid item size"), std::string::npos);
    label->setPosition(100, 100);
    scene->addChild(label);
    frames();
    EXPECT_EQ(glyphAt(0), kBlack);
}

}  // namespace
