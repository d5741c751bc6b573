// Full-screen backgrounds: the splash cards, the main menu's night over the
// wall (with a lightning variant for its shake), the map table, the loading
// screen and the steel plate behind the level, weapons and help screens.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Rng.h"
#include "tools/contentgen/art/Scenery.h"

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;
using namespace scenery;

// Paints from the sky forward to the wall. Stars, city and horde each have a fixed seed of their
// own and the bolt draws no random numbers, so the two variants differ only in the sky's colours
// and the bolt. A menu that swaps them therefore sees nothing else move.
void nightOverTheWall(Painter& p, bool lightning) {
    const double w = p.width(), h = p.height();
    Rng rng("night");
    sky(p, lightning ? Rgba::hex(0x5a4a7a) : Rgba::hex(0x140c24), lightning ? Rgba::hex(0xe8a8a0) : Rgba::hex(0x8a2a1a), h * 0.7);
    stars(p, rng, 60, h * 0.4);
    moon(p, w * 0.8, h * 0.2, 36);
    if (lightning) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), w * 0.3, 0);
        const double points[][2] = {{0.27, 0.12}, {0.31, 0.16}, {0.26, 0.3}, {0.3, 0.33}, {0.24, 0.5}};
        // The points are fractions of the picture's width and height.
        for (const auto& pt : points) cairo_line_to(p.cr(), w * pt[0], h * pt[1]);
        p.setColor(Rgba{0.8, 0.85, 1, 0.5});
        cairo_set_line_width(p.cr(), 9);
        // The path is kept, so the thin white core runs exactly along the middle of the wide pale
        // glow.
        cairo_stroke_preserve(p.cr());
        p.setColor(Rgba::hex(0xffffff));
        cairo_set_line_width(p.cr(), 3);
        cairo_stroke(p.cr());
    }
    // The main menu's bars cover the picture below y 324 (0.675 of it): the
    // city, the horde and the top of the wall all stand above that line.
    Rng city("city");
    skyline(p, city, h * 0.5, 120, Rgba::hex(0x2a1420), false);
    skyline(p, city, h * 0.53, 80, Rgba::hex(0x1a0c14), true);
    cairo_rectangle(p.cr(), 0, h * 0.5, w, h * 0.5);
    p.fillGradient(Rgba::hex(0x2a1c18), Rgba::hex(0x140c0a), h * 0.5, h);
    cairo_new_path(p.cr());
    Rng horde("horde");
    for (int i = 0; i < 30; ++i) {
        // Depth 0 is the far edge of the crowd, size 30 and palest; depth 1 is the near edge, size
        // 70 and darkest. On a picture 480 high the nearest figure is placed at 259 + 46 = 305,
        // still above the bars.
        const double x = horde.range(0, w), depth = horde.unit();
        zombieSilhouette(p, x, h * 0.54 + depth * 46, 30 + depth * 40, Rgba::hex(0x140a0c).lighter(0.14 * (1 - depth)));
    }
    // Drawn after the horde, so that the wall stands in front of it.
    rampart(p, h * 0.6, h * 0.4);
    vignette(p, 0.6);
}

void splashCard(Painter& p, const std::string& title, const std::string& subtitle) {
    const double w = p.width(), h = p.height();
    nightOverTheWall(p, false);
    // A dark veil over the whole scene sets the lettering off from it.
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fill(Rgba{0, 0, 0, 0.35});
    cairo_new_path(p.cr());
    // The parameter called title hides the function of that name, hence the house:: prefix.
    p.text(title, w / 2, h * 0.4, w * 0.8, house::title(80));
    TextStyle sub = caption(26);
    p.text(subtitle, w / 2, h * 0.58, w * 0.8, sub);
}

void studioCard(Painter& p) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillRadial(Rgba::hex(0x3a3a44), Rgba::hex(0x0a0a0e), w / 2, h / 2, w * 0.6);
    cairo_new_path(p.cr());
    p.ellipse(w / 2, h * 0.4, 70, 70);
    p.fillGradient(kRed.lighter(0.2), kRed.darker(0.4), h * 0.4 - 70, h * 0.4 + 70);
    p.outline(kOutline, 5);
    // Four bars 20 wide at a step of 24 run from 46 left to 46 right of the middle, so the group
    // is centred on the disc.
    for (int i = 0; i < 4; ++i) {
        p.roundedRect(w / 2 - 46 + i * 24, h * 0.4 - 10, 20, 40, 3);
        p.fill(Rgba::hex(0xe8e0d0));
        p.outline(kOutline, 2);
    }
    p.text("末日工作室", w / 2, h * 0.68, w * 0.6, house::title(44));
    p.text("出品", w / 2, h * 0.79, w * 0.6, caption(24));
}

void mapTable(Painter& p) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillRadial(Rgba::hex(0x6a5a3a), Rgba::hex(0x2a2014), w / 2, h / 2, w * 0.6);
    cairo_new_path(p.cr());
    // Map paper with a grid, rivers and route marks.
    p.roundedRect(30, 60, w - 60, h - 110, 12);
    p.fillGradient(Rgba::hex(0xe8d8a8), Rgba::hex(0xc8b078), 60, h - 50);
    p.outline(kOutline, 4);
    cairo_save(p.cr());
    // The same outline again, this time as a clip: the grid, the river and the woods below run
    // past the paper's edge and are cut off there until the restore.
    p.roundedRect(30, 60, w - 60, h - 110, 12);
    cairo_clip(p.cr());
    for (double x = 30; x < w; x += 40) {
        cairo_move_to(p.cr(), x, 60);
        cairo_line_to(p.cr(), x, h);
    }
    for (double y = 60; y < h; y += 40) {
        cairo_move_to(p.cr(), 0, y);
        cairo_line_to(p.cr(), w, y);
    }
    p.setColor(Rgba::hex(0x8a7448).withAlpha(0.35));
    cairo_set_line_width(p.cr(), 1);
    // The whole grid is one path stroked once, so the half transparent lines do not darken where
    // they cross.
    cairo_stroke(p.cr());
    Rng rng("maps");
    cairo_move_to(p.cr(), 30, h * 0.6);
    // The river takes a step of 60 at a time and strays up to 30 above or below its middle line.
    for (double x = 30; x < w; x += 60) cairo_line_to(p.cr(), x, h * 0.6 + rng.range(-30, 30));
    p.setColor(Rgba::hex(0x5a8ab8).withAlpha(0.7));
    cairo_set_line_width(p.cr(), 8);
    cairo_stroke(p.cr());
    for (int i = 0; i < 14; ++i) {
        p.ellipse(rng.range(60, w - 60), rng.range(90, h - 80), rng.range(12, 30), rng.range(8, 18));
        p.fill(Rgba::hex(0x6a8a4a).withAlpha(0.45));
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
    vignette(p, 0.5);
}

void loadingScene(Painter& p) {
    const double w = p.width(), h = p.height();
    nightOverTheWall(p, false);
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fill(Rgba{0, 0, 0, 0.25});
    cairo_new_path(p.cr());
    p.text("最后的城墙", w / 2, h * 0.3, w * 0.7, house::title(64));
    // A riveted steel plaque let into the wall where the loading bar runs
    // and, once loaded, the light grey "tap to go on" line blinks (both
    // centred 45 points up). Its face is black glass, so the line reads on
    // it at every step of its blink, and gold arrows pointing at the line
    // say "here" while it is faded.
    const double cy = h - 45;
    p.softShadow([&] { p.roundedRect(w / 2 - 178, cy - 30, 356, 60, 22); }, 0, 3, 4, 0.5);
    p.roundedRect(w / 2 - 178, cy - 30, 356, 60, 22);
    p.fillGradient(kSteel.lighter(0.35), kSteel.darker(0.4), cy - 30, cy + 30);
    p.outline(kOutline, 3);
    p.roundedRect(w / 2 - 168, cy - 21, 336, 42, 15);
    p.fillGradient(Rgba::hex(0x050607), Rgba::hex(0x14171b), cy - 21, cy + 21);
    p.outline(kSteel.darker(0.55), 2);
    // The side mirrors the arrow and the rivet. Each tip is 138 from the middle and its back 149,
    // so both arrows point inwards. The rivets at 171 sit on the steel rim, between the glass edge
    // at 168 and the plaque's edge at 178.
    for (const int side : {-1, 1}) {
        const double tip = w / 2 + side * 138, back = tip + side * 11;
        cairo_move_to(p.cr(), back, cy - 9);
        cairo_line_to(p.cr(), tip, cy);
        cairo_line_to(p.cr(), back, cy + 9);
        cairo_close_path(p.cr());
        p.fill(kGold);
        p.outline(kOutline, 1.5);
        p.ellipse(w / 2 + side * 171, cy, 2.6, 2.6);
        p.fillGradient(Rgba::hex(0xeeeeee), Rgba::hex(0x666666), cy - 3, cy + 3);
        p.outline(kOutline.withAlpha(0.7), 1);
    }
}

void steelPlate(Painter& p) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillGradient(Rgba::hex(0x3e4a54), Rgba::hex(0x1a2026), 0, h);
    cairo_new_path(p.cr());
    Rng rng("plate");
    // Cells of 200 x 120 hold plates of 192 x 112, which leaves a seam of 8 between neighbours.
    // Plates at the right and lower edges may run off the picture.
    for (double y = 0; y < h; y += 120) {
        for (double x = 0; x < w; x += 200) {
            p.roundedRect(x + 4, y + 4, 192, 112, 6);
            // One offset goes to red, green and blue alike, so the plates differ in brightness but
            // not in hue.
            const double shade = rng.range(-0.03, 0.03);
            p.fillGradient(Rgba{0.32 + shade, 0.38 + shade, 0.43 + shade, 1}, Rgba{0.2 + shade, 0.24 + shade, 0.28 + shade, 1}, y, y + 120);
            p.outline(Rgba::hex(0x0e1216), 2);
            // The rivets sit 12 from the edges of the cell, which is 8 inside the plate.
            for (double rx : {x + 12, x + 188}) {
                for (double ry : {y + 12, y + 108}) {
                    p.ellipse(rx, ry, 3, 3);
                    p.fillGradient(Rgba::hex(0xaab4bc), Rgba::hex(0x3a444c), ry - 3, ry + 3);
                    cairo_new_path(p.cr());
                }
            }
        }
    }
    // Scratches: up to 30 long sideways but at most 4 up or down, and so faint that they only
    // break up the flat steel.
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        cairo_move_to(p.cr(), x, y);
        cairo_line_to(p.cr(), x + rng.range(-30, 30), y + rng.range(-4, 4));
        p.setColor(Rgba{1, 1, 1, 0.06});
        cairo_set_line_width(p.cr(), 1);
        cairo_stroke(p.cr());
    }
    vignette(p, 0.55);
}

// Picks the scene by the full file name. The family's pattern takes in everything under
// background/, so a name without a scene here goes to the fallback family.
void drawBackground(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    if (n == "background/main_01.jpg") return nightOverTheWall(p, false);
    if (n == "background/main_02.jpg") return nightOverTheWall(p, true);
    if (n == "background/splash.jpg" || n == "background/splash2.jpg") return splashCard(p, "最后的城墙", "守住城墙，消灭僵尸！");
    if (n == "background/splash1.jpg") return studioCard(p);
    if (n == "background/maps.jpg") return mapTable(p);
    if (n == "background/loading.jpg") return loadingScene(p);
    if (n == "background/level.jpg") return steelPlate(p);
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& backgroundArt() {
    static const ArtFamily family{"backgrounds", {"background/*"}, drawBackground, __FILE__};
    return family;
}

}  // namespace contentgen
