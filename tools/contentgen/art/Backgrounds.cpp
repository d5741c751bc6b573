// Full-screen backgrounds: the splash cards, the main menu's night over the
// wall (with a lightning variant for its shake), the map table, the loading
// screen and the steel plate behind the level, weapons and help screens.
#include "ArtFamily.h"
#include "HouseStyle.h"
#include "Rng.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

void sky(Painter& p, const Rgba& top, const Rgba& horizon, double horizonY) {
    cairo_rectangle(p.cr(), 0, 0, p.width(), horizonY);
    p.fillGradient(top, horizon, 0, horizonY);
    cairo_new_path(p.cr());
}

void stars(Painter& p, Rng& rng, int count, double maxY) {
    for (int i = 0; i < count; ++i) {
        p.ellipse(rng.range(0, p.width()), rng.range(0, maxY), 1.2, 1.2);
        p.fill(Rgba{1, 1, 0.9, rng.range(0.3, 0.9)});
        cairo_new_path(p.cr());
    }
}

void moon(Painter& p, double cx, double cy, double r) {
    p.ellipse(cx, cy, r * 2.2, r * 2.2);
    p.fillRadial(Rgba{1, 0.95, 0.8, 0.25}, Rgba{1, 0.9, 0.7, 0}, cx, cy, r * 2.2);
    cairo_new_path(p.cr());
    p.ellipse(cx, cy, r, r);
    p.fillRadial(Rgba::hex(0xfffbe8), Rgba::hex(0xe8d8a8), cx - r * 0.3, cy - r * 0.3, r * 1.3);
    cairo_new_path(p.cr());
    Rng rng("moon");
    for (int i = 0; i < 5; ++i) {
        p.ellipse(cx + rng.range(-r * 0.5, r * 0.5), cy + rng.range(-r * 0.5, r * 0.5), r * 0.15, r * 0.15);
        p.fill(Rgba::hex(0xd8c898).withAlpha(0.6));
        cairo_new_path(p.cr());
    }
}

// Ruined city blocks along the horizon, some with lit windows.
void skyline(Painter& p, Rng& rng, double baseY, double maxHeight, const Rgba& color, bool windows) {
    for (double x = -10; x < p.width();) {
        const double w = rng.range(30, 80), h = rng.range(maxHeight * 0.35, maxHeight);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x, baseY);
        cairo_line_to(p.cr(), x, baseY - h);
        // Broken tops: a jagged edge on some buildings.
        const int teeth = rng.below(3);
        for (int t = 0; t < teeth; ++t) {
            cairo_line_to(p.cr(), x + w * (t + 0.5) / (teeth + 1), baseY - h + rng.range(4, 18));
            cairo_line_to(p.cr(), x + w * (t + 1.0) / (teeth + 1), baseY - h + rng.range(0, 6));
        }
        cairo_line_to(p.cr(), x + w, baseY - h + rng.range(0, 10));
        cairo_line_to(p.cr(), x + w, baseY);
        cairo_close_path(p.cr());
        p.fill(color);
        cairo_new_path(p.cr());
        if (windows) {
            for (double wy = baseY - h + 12; wy < baseY - 8; wy += 12) {
                for (double wx = x + 6; wx < x + w - 8; wx += 10) {
                    if (rng.unit() < 0.12) {
                        cairo_rectangle(p.cr(), wx, wy, 4, 5);
                        p.fill(Rgba::hex(0xffc860).withAlpha(0.8));
                        cairo_new_path(p.cr());
                    }
                }
            }
        }
        x += w + rng.range(-5, 8);
    }
}

// The wall: a long rampart of stone blocks with sandbags on top.
void rampart(Painter& p, double top, double height) {
    const double w = p.width();
    cairo_rectangle(p.cr(), 0, top, w, height);
    p.fillGradient(Rgba::hex(0x8a8270), Rgba::hex(0x4a4438), top, top + height);
    cairo_new_path(p.cr());
    Rng rng("rampart");
    for (double y = top; y < top + height; y += 18) {
        const double shift = static_cast<int>((y - top) / 18) % 2 ? 0 : 24;
        for (double x = -shift; x < w; x += 48) {
            p.roundedRect(x + 1, y + 1, 46, 16, 3);
            const double shade = rng.range(-0.08, 0.08);
            p.fill(Rgba{0.55 + shade, 0.52 + shade, 0.45 + shade, 1});
            p.outline(Rgba::hex(0x2a2418), 1.5);
        }
    }
    for (double x = -10; x < w; x += 34) {
        p.ellipse(x + 17, top - 4, 19, 9);
        p.fillGradient(Rgba::hex(0xc8b080), Rgba::hex(0x7a6440), top - 13, top + 5);
        p.outline(kOutline, 2);
    }
}

// A shambling zombie seen from afar, arms forward.
void zombieSilhouette(Painter& p, double x, double baseY, double size, const Rgba& color) {
    cairo_new_path(p.cr());
    p.ellipse(x, baseY - size * 0.88, size * 0.12, size * 0.12);
    cairo_move_to(p.cr(), x - size * 0.15, baseY - size * 0.75);
    cairo_line_to(p.cr(), x + size * 0.15, baseY - size * 0.75);
    cairo_line_to(p.cr(), x + size * 0.12, baseY - size * 0.35);
    cairo_line_to(p.cr(), x + size * 0.18, baseY);
    cairo_line_to(p.cr(), x + size * 0.05, baseY);
    cairo_line_to(p.cr(), x, baseY - size * 0.3);
    cairo_line_to(p.cr(), x - size * 0.08, baseY);
    cairo_line_to(p.cr(), x - size * 0.2, baseY);
    cairo_line_to(p.cr(), x - size * 0.12, baseY - size * 0.35);
    cairo_close_path(p.cr());
    p.fill(color);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x - size * 0.12, baseY - size * 0.7);
    cairo_line_to(p.cr(), x + size * 0.35, baseY - size * 0.72);
    cairo_move_to(p.cr(), x + size * 0.1, baseY - size * 0.62);
    cairo_line_to(p.cr(), x + size * 0.38, baseY - size * 0.6);
    p.setColor(color);
    cairo_set_line_width(p.cr(), size * 0.07);
    cairo_stroke(p.cr());
}

void vignette(Painter& p, double strength) {
    const double w = p.width(), h = p.height();
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
    cairo_set_source(p.cr(), v);
    cairo_paint(p.cr());
    cairo_pattern_destroy(v);
}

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
        for (const auto& pt : points) cairo_line_to(p.cr(), w * pt[0], h * pt[1]);
        p.setColor(Rgba{0.8, 0.85, 1, 0.5});
        cairo_set_line_width(p.cr(), 9);
        cairo_stroke_preserve(p.cr());
        p.setColor(Rgba::hex(0xffffff));
        cairo_set_line_width(p.cr(), 3);
        cairo_stroke(p.cr());
    }
    Rng city("city");
    skyline(p, city, h * 0.72, 150, Rgba::hex(0x2a1420), false);
    skyline(p, city, h * 0.75, 100, Rgba::hex(0x1a0c14), true);
    cairo_rectangle(p.cr(), 0, h * 0.72, w, h * 0.28);
    p.fillGradient(Rgba::hex(0x2a1c18), Rgba::hex(0x140c0a), h * 0.72, h);
    cairo_new_path(p.cr());
    Rng horde("horde");
    for (int i = 0; i < 26; ++i) {
        const double x = horde.range(0, w), depth = horde.unit();
        zombieSilhouette(p, x, h * 0.76 + depth * 50, 36 + depth * 44, Rgba::hex(0x140a0c).lighter(0.12 * (1 - depth)));
    }
    rampart(p, h * 0.84, h * 0.16);
    vignette(p, 0.6);
}

void splashCard(Painter& p, const std::string& title, const std::string& subtitle) {
    const double w = p.width(), h = p.height();
    nightOverTheWall(p, false);
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fill(Rgba{0, 0, 0, 0.35});
    cairo_new_path(p.cr());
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
    cairo_stroke(p.cr());
    Rng rng("maps");
    cairo_move_to(p.cr(), 30, h * 0.6);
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
}

void steelPlate(Painter& p) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillGradient(Rgba::hex(0x3e4a54), Rgba::hex(0x1a2026), 0, h);
    cairo_new_path(p.cr());
    Rng rng("plate");
    for (double y = 0; y < h; y += 120) {
        for (double x = 0; x < w; x += 200) {
            p.roundedRect(x + 4, y + 4, 192, 112, 6);
            const double shade = rng.range(-0.03, 0.03);
            p.fillGradient(Rgba{0.32 + shade, 0.38 + shade, 0.43 + shade, 1}, Rgba{0.2 + shade, 0.24 + shade, 0.28 + shade, 1}, y, y + 120);
            p.outline(Rgba::hex(0x0e1216), 2);
            for (double rx : {x + 12, x + 188}) {
                for (double ry : {y + 12, y + 108}) {
                    p.ellipse(rx, ry, 3, 3);
                    p.fillGradient(Rgba::hex(0xaab4bc), Rgba::hex(0x3a444c), ry - 3, ry + 3);
                    cairo_new_path(p.cr());
                }
            }
        }
    }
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
