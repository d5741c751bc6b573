// The comic intro: two strips of three panels telling how the wall came to
// be and who holds it. Each panel is a framed scene with a caption box.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Soldier.h"
#include "tools/contentgen/Rng.h"
#include "tools/contentgen/art/Scenery.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;
using namespace scenery;

void frame(Painter& p) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    cairo_rectangle(p.cr(), 6, 6, w - 12, h - 12);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.setColor(Rgba::hex(0xf8f4e8));
    cairo_fill(p.cr());
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(p.cr(), 6, 6, w - 12, h - 12);
    p.outline(Rgba::hex(0x101010), 4);
}

// The caption grows with the panel, so that the wide panels' captions read
// as large as the narrow ones' once the page is on the screen.
void captionBox(Painter& p, const std::string& text, bool bottom = false) {
    const double scale = std::clamp(p.width() / 420.0, 1.0, 1.45);
    TextStyle style = caption(20 * scale);
    style.fill = Rgba::hex(0x201408);
    style.outlineWidth = 0;
    style.align = Align::Left;
    const double boxW = std::min(p.width() - 30.0, (40.0 + 20.0 * text.size() / 3) * scale);
    const double boxH = 32 * scale;
    const double y = bottom ? p.height() - 14 - boxH : 14;
    p.roundedRect(14, y, boxW, boxH, 3);
    p.fill(Rgba::hex(0xffe680));
    p.outline(Rgba::hex(0x101010), 2.5);
    p.text(text, 14 + 10 * scale, y + boxH / 2, boxW - 20 * scale, style);
}

// A speech balloon: the tail is drawn first and the balloon over its root,
// so that the tail joins the balloon without a seam.
void speech(Painter& p, double x, double y, double w, double h, double tailX, double tailY, const std::string& text) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x + w * 0.4, y + h * 0.7);
    cairo_line_to(p.cr(), tailX, tailY);
    cairo_line_to(p.cr(), x + w * 0.6, y + h * 0.75);
    cairo_close_path(p.cr());
    p.fill(Rgba::hex(0xffffff));
    p.outline(Rgba::hex(0x101010), 2.5);
    p.ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
    p.fill(Rgba::hex(0xffffff));
    p.outline(Rgba::hex(0x101010), 2.5);
    TextStyle style = caption(22);
    style.fill = Rgba::hex(0x901010);
    style.outlineWidth = 0;
    p.text(text, x + w / 2, y + h / 2, w * 0.8, style);
}

// A builder in overalls and a hard hat, feet at (x, baseY): lifting a block
// over his head, or carrying a bucket of mortar in one hand.
void builder(Painter& p, double x, double baseY, double size, bool lifting, const Rgba& overalls, const Rgba& hat) {
    const Rgba skin = Rgba::hex(0xe8b088);
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, baseY);
    cairo_scale(p.cr(), size / 100, size / 100);
    for (int side : {-1, 1}) {  // legs and boots
        p.roundedRect(side * 10 - 7, -46, 14, 40, 4);
        p.fillGradient(overalls.lighter(0.2), overalls.darker(0.3), -46, -6);
        p.outline(kOutline, 3);
        p.roundedRect(side * 11 - 9, -10, 18, 10, 4);
        p.fill(Rgba::hex(0x3a2a1c));
        p.outline(kOutline, 2.5);
    }
    p.roundedRect(-22, -90, 44, 50, 10);  // shirt
    p.fillGradient(Rgba::hex(0xe8e0c8), Rgba::hex(0xa8a088), -90, -40);
    p.outline(kOutline, 3);
    p.roundedRect(-16, -72, 32, 34, 5);  // bib of the overalls
    p.fillGradient(overalls.lighter(0.2), overalls.darker(0.3), -72, -38);
    p.outline(kOutline, 2.5);
    const Point shoulderL{-19, -84}, shoulderR{19, -84};
    const Point handL = lifting ? Point{-18, -128} : Point{-28, -50};
    const Point handR = lifting ? Point{18, -128} : Point{30, -52};
    for (const auto& [from, to] : {std::pair{shoulderL, handL}, std::pair{shoulderR, handR}}) {
        limb(p, {from, {(from.x + to.x) / 2 + (to.x < 0 ? -6 : 6), (from.y + to.y) / 2}, to}, 11, Rgba::hex(0xe8e0c8));
        p.ellipse(to.x, to.y, 6, 6);
        p.fill(skin);
        p.outline(kOutline, 2);
    }
    p.ellipse(0, -102, 14, 15);  // head
    p.fillGradient(skin.lighter(0.15), skin.darker(0.2), -117, -87);
    p.outline(kOutline, 3);
    for (int e : {-1, 1}) {
        p.ellipse(e * 5, -103, 2, 2.5);
        p.fill(kOutline);
        cairo_new_path(p.cr());
    }
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, -108, 16, M_PI, 2 * M_PI);  // hard hat with its brim
    cairo_close_path(p.cr());
    p.fillGradient(hat.lighter(0.3), hat.darker(0.25), -124, -108);
    p.outline(kOutline, 2.5);
    p.roundedRect(-20, -110, 40, 5, 2);
    p.fill(hat.darker(0.1));
    p.outline(kOutline, 2);
    if (lifting) {  // the block held overhead
        p.roundedRect(-26, -148, 52, 22, 3);
        p.fillGradient(Rgba::hex(0xb0a890), Rgba::hex(0x6a6450), -148, -126);
        p.outline(kOutline, 2.5);
    } else {  // the bucket of mortar
        p.roundedRect(24, -50, 20, 20, 3);
        p.fillGradient(Rgba::hex(0x9aa0a8), Rgba::hex(0x5a6068), -50, -30);
        p.outline(kOutline, 2.5);
        p.ellipse(34, -48, 9, 3);
        p.fill(Rgba::hex(0xc8c0b0));
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
}

void builders(Painter& p) {
    const double w = p.width(), h = p.height();
    sky(p, Rgba::hex(0x6a8ab0), Rgba::hex(0xe0b080), h);
    rampart(p, h * 0.45, h * 0.55);
    // A crane lowering one more block, and people at work.
    const double boom = h * 0.26;
    cairo_move_to(p.cr(), w * 0.86, h);
    cairo_line_to(p.cr(), w * 0.86, boom);
    cairo_line_to(p.cr(), w * 0.4, boom);
    p.strokeOutlined(Rgba::hex(0xe0a020), 6, kOutline, 3);
    cairo_move_to(p.cr(), w * 0.5, boom);
    cairo_line_to(p.cr(), w * 0.5, boom + h * 0.1);
    p.outline(kOutline, 2);
    p.roundedRect(w * 0.5 - 24, boom + h * 0.1, 48, 20, 3);
    p.fillGradient(Rgba::hex(0xb0a890), Rgba::hex(0x6a6450), boom + h * 0.1, boom + h * 0.1 + 20);
    p.outline(kOutline, 2.5);
    // A soldier stands guard while two builders raise the wall.
    soldier(p, w * 0.16, h * 0.5, 60, false);
    builder(p, w * 0.4, h * 0.5, 62, false, Rgba::hex(0x3a5a8a), kOrange);
    builder(p, w * 0.68, h * 0.5, 58, true, Rgba::hex(0x8a5a2a), kGold);
}

void outbreak(Painter& p) {
    const double w = p.width(), h = p.height();
    Rng rng("outbreak");
    sky(p, Rgba::hex(0x2a0a14), Rgba::hex(0xc8401a), h * 0.8);
    moon(p, w * 0.85, h * 0.25, 30);
    skyline(p, rng, h * 0.82, 170, Rgba::hex(0x1a0a10), true);
    cairo_rectangle(p.cr(), 0, h * 0.8, w, h * 0.2);
    p.fill(Rgba::hex(0x140808));
    cairo_new_path(p.cr());
    for (int i = 0; i < 30; ++i) zombieSilhouette(p, rng.range(0, w), h * 0.8 + rng.range(0, h * 0.18), rng.range(40, 80), Rgba::hex(0x080405));
    for (int i = 0; i < 4; ++i) {  // fires in the city
        const double x = rng.range(40, w - 40);
        p.ellipse(x, h * 0.6, 20, 40);
        p.fillRadial(Rgba{1, 0.7, 0.2, 0.7}, Rgba{1, 0.2, 0, 0}, x, h * 0.6, 40);
        cairo_new_path(p.cr());
    }
}

void gunnerOnTheWall(Painter& p, bool night) {
    const double w = p.width(), h = p.height();
    Rng rng("gunner");
    sky(p, night ? Rgba::hex(0x0a0a20) : Rgba::hex(0x3a2a4a), night ? Rgba::hex(0x4a2a3a) : Rgba::hex(0xe07a40), h);
    stars(p, rng, 30, h * 0.5);
    rampart(p, h * 0.7, h * 0.3);
    soldier(p, w * 0.5, h * 0.72, h * 0.42, true);
}

void horde(Painter& p) {
    const double w = p.width(), h = p.height();
    Rng rng("horde strip");
    sky(p, Rgba::hex(0x0a0814), Rgba::hex(0x3a1a2a), h * 0.5);
    moon(p, w * 0.15, h * 0.2, 26);
    cairo_rectangle(p.cr(), 0, h * 0.45, w, h * 0.55);
    p.fillGradient(Rgba::hex(0x2a2018), Rgba::hex(0x100a08), h * 0.45, h);
    cairo_new_path(p.cr());
    for (int i = 0; i < 60; ++i) {
        const double depth = rng.unit();
        zombieSilhouette(p, rng.range(0, w), h * 0.5 + depth * h * 0.4, 30 + depth * 70, Rgba::hex(0x1a1012).lighter(0.15 * (1 - depth)));
    }
    rampart(p, h * 0.9, h * 0.1);
}

void cryForHelp(Painter& p) {
    const double w = p.width(), h = p.height();
    sky(p, Rgba::hex(0x1a1a2a), Rgba::hex(0x5a3a3a), h);
    // The hands of the dead reach up from behind the wall and claw over its
    // top: their arms are drawn first, so that the wall hides where they rise.
    Rng rng("hands");
    for (int i = 0; i < 7; ++i) {
        const double x = rng.range(20, w - 20), lean = rng.range(-0.3, 0.3);
        const Rgba skin = Rgba::hex(0x8ab878);
        cairo_move_to(p.cr(), x, h * 0.62);
        cairo_line_to(p.cr(), x + lean * 20, h * 0.42);
        p.strokeOutlined(skin.darker(0.15), 11, kOutline, 3);
        p.ellipse(x + lean * 20, h * 0.41, 9, 7);
        p.fillGradient(skin.lighter(0.2), skin.darker(0.2), h * 0.36, h * 0.46);
        p.outline(kOutline, 2.5);
        for (int f = -1; f <= 1; ++f) {  // clawing fingers
            cairo_move_to(p.cr(), x + lean * 20 + f * 5, h * 0.39);
            cairo_line_to(p.cr(), x + lean * 26 + f * 8, h * 0.31);
            p.strokeOutlined(skin, 3.5, kOutline, 2.5);
        }
    }
    rampart(p, h * 0.55, h * 0.45);
    speech(p, w * 0.45, h * 0.1, w * 0.5, h * 0.24, w * 0.52, h * 0.46, "救命！城墙要守不住了！");
}

void standFirm(Painter& p) {
    const double w = p.width(), h = p.height();
    // The glow is an ellipse that fades to nothing a margin inside the
    // picture: the cut-out stands over other panels, so a glow clipped at
    // the picture's edge would show as a hard corner.
    const double margin = 12, cy = h * 0.5;
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, cy);
    cairo_scale(p.cr(), 1, (h / 2 - margin) / (w / 2 - margin));
    cairo_arc(p.cr(), 0, 0, w / 2 - margin, 0, 2 * M_PI);
    p.fillRadial(Rgba::hex(0xfff0a0), Rgba::hex(0xe06020).withAlpha(0), 0, 0, w / 2 - margin);
    cairo_new_path(p.cr());
    cairo_restore(p.cr());
    soldier(p, w * 0.45, h - 14, h * 0.6, true);
    // The muzzle flash at the rifle's end.
    p.ellipse(w * 0.84, h * 0.4, 30, 30);
    p.fillRadial(Rgba::hex(0xffffff), Rgba::hex(0xffa020).withAlpha(0), w * 0.84, h * 0.4, 30);
    cairo_new_path(p.cr());
    p.text("守住城墙！", w / 2, h * 0.12, w - 20, title(44));
}

void drawComic(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    if (n == "comics/story_01_01.jpg") {
        outbreak(p);
        captionBox(p, "那一天，僵尸病毒在城市里爆发了……");
    } else if (n == "comics/story_01_02.jpg") {
        builders(p);
        captionBox(p, "幸存者筑起了最后一道城墙。");
    } else if (n == "comics/story_01_03.jpg") {
        gunnerOnTheWall(p, false);
        captionBox(p, "而你，是城墙上的枪手。");
    } else if (n == "comics/story_02_01.jpg") {
        horde(p);
        captionBox(p, "夜里，它们一波接一波地涌来……");
    } else if (n == "comics/story_02_02.jpg") {
        cryForHelp(p);
        captionBox(p, "城墙后面是最后的幸存者。", true);
    } else if (n == "comics/story_02_03.png") {
        return standFirm(p);  // the last panel bursts out of its frame
    } else {
        return fallbackArt().draw(p, request);
    }
    frame(p);
}

}  // namespace

const ArtFamily& comicArt() {
    static const ArtFamily family{"comics", {"comics/*"}, drawComic, __FILE__};
    return family;
}

}  // namespace contentgen
