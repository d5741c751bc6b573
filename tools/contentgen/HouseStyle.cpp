/*
 * Draws the shared look of the generated pictures straight onto a Painter's cairo context: text
 * styles, buttons, framed boards, bars and small emblems. Each shape builds a path, fills it and
 * then outlines the same path, because a fill leaves the path in place; where no outline follows,
 * the path is usually cleared by hand so that it cannot leak into the next shape. Layers go from
 * back to front, so the order of the calls decides what covers what. Nothing is kept between calls
 * except the state of the cairo context, and clips are set inside a save and restore pair to keep
 * them from outliving their part.
 */
#include "tools/contentgen/HouseStyle.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/Rng.h"

namespace contentgen::house {

// The outline grows with the text, with a floor that keeps small captions legible: size 27 gets 3,
// while sizes below 13.5 stay at 1.5.
TextStyle caption(double size) {
    TextStyle style;
    style.size = size;
    style.fill = Rgba::hex(0xfff4d0);
    style.outline = kOutline;
    style.outlineWidth = std::max(1.5, size / 9);
    return style;
}

TextStyle title(double size) {
    TextStyle style = caption(size);
    style.fill = kGold;
    style.outlineWidth = std::max(2.0, size / 7);
    return style;
}

// Pressing moves the top edge down by 3 and takes 3 off the height, so the bottom edge stays at h
// - 5. At h = 48 the body spans 2 to 43, or 5 to 43 when pressed.
void button(Painter& p, const std::string& text, const Rgba& color, bool pressed) {
    const double w = p.width(), h = p.height();
    const double sink = pressed ? 3 : 0;
    const double r = (h - 8) / 2;
    const Rgba base = pressed ? color.darker(0.18) : color;
    p.softShadow([&] { p.roundedRect(4, 3 + sink, w - 8, h - 8 - sink, r); }, 0, 2, 3, pressed ? 0.2 : 0.4);
    p.roundedRect(3, 2 + sink, w - 6, h - 7 - sink, r);
    p.fillGradient(base.lighter(0.35), base.darker(0.25), 2 + sink, h - 5);
    p.outline(kOutline, 3);
    p.roundedRect(7, 5 + sink, w - 14, h - 14 - sink, r - 4);
    p.outline(base.lighter(0.5).withAlpha(0.6), 1.5);
    p.gloss(5, 4 + sink, w - 10, h - 12 - sink, r);
    // The text is centred on the body, not on the picture: at h = 48 that is 22.5, or 24 when
    // pressed. Its width limit leaves out a corner radius at each end, which keeps it off the
    // round ends.
    if (!text.empty()) p.text(text, w / 2, (h - 5 + sink) / 2 + 1, w - 2 * r, caption((h - 12) * 0.5));
}

void roundButton(Painter& p, const Rgba& color, bool pressed) {
    const double w = p.width(), h = p.height();
    const double sink = pressed ? 2 : 0;
    // The shorter side sets the radius, so the button stays a circle in an oblong picture; the 4
    // taken off leaves room for the outline and the shadow.
    const double r = std::min(w, h) / 2 - 4;
    const Rgba base = pressed ? color.darker(0.18) : color;
    p.softShadow([&] { p.ellipse(w / 2, h / 2 + sink, r, r); }, 0, 2, 3, 0.4);
    p.ellipse(w / 2, h / 2 - 1 + sink, r, r);
    p.fillGradient(base.lighter(0.35), base.darker(0.3), h / 2 - r, h / 2 + r);
    p.outline(kOutline, 3);
    // The highlight reaches 0.85 r above the disc's centre, so it stays inside the disc and needs
    // no clip.
    p.ellipse(w / 2, h / 2 - 1 - r * 0.45 + sink, r * 0.7, r * 0.4);
    p.fill(Rgba{1, 1, 1, 0.25});
    // The fill leaves the highlight's path behind; it is dropped here so that the caller's icon
    // does not start with it.
    cairo_new_path(p.cr());
}

namespace {

// The grain of a material over the current clip, within the box.
void drawGrain(Painter& p, Grain grain, double x, double y, double w, double h, const Rgba& base, const char* seed) {
    // The caller must have set a clip, since several grains draw a little past the box. The random
    // values are taken one after another from a single seeded sequence, so adding or removing a
    // draw changes all the marks that follow it.
    cairo_t* cr = p.cr();
    Rng rng(seed);
    switch (grain) {
    case Grain::Plain:
        return;
    case Grain::Brushed:
        // Fine horizontal scratches, some light, some dark.
        for (double ly = y + 0.5; ly < y + h; ly += 2) {
            cairo_move_to(cr, x, ly);
            cairo_line_to(cr, x + w, ly);
            const bool light = rng.below(2) == 0;
            p.setColor(light ? Rgba{1, 1, 1, rng.range(0.015, 0.05)} : Rgba{0, 0, 0, rng.range(0.03, 0.08)});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        return;
    case Grain::Tread:
        // Raised lozenges in alternating directions, lit from the top left.
        for (double cy = y + 6; cy < y + h; cy += 10) {
            for (double cx = x + 6; cx < x + w; cx += 10) {
                // Neighbouring cells alternate like a chessboard. The first cell gives 0.6 + 0.6 =
                // 1.2, cut to 1, and the next 2.2, cut to 2; the spare 0.2 keeps rounding errors
                // from flipping a cell.
                const bool slash = static_cast<int>((cx - x) / 10 + (cy - y) / 10) % 2 == 0;
                const double dx = slash ? 3 : -3;
                cairo_move_to(cr, cx - dx, cy + 3);
                cairo_line_to(cr, cx + dx, cy - 3);
                p.setColor(Rgba{0, 0, 0, 0.35});
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                // The light stroke is the dark one moved 0.6 up and left and drawn thinner, so the
                // dark still shows beside it as shade.
                cairo_move_to(cr, cx - dx - 0.6, cy + 2.4);
                cairo_line_to(cr, cx + dx - 0.6, cy - 3.6);
                p.setColor(base.lighter(0.55).withAlpha(0.55));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
        return;
    case Grain::Wood:
        // Wavy grain lines along the boards of the case.
        for (double ly = y + rng.range(1, 4); ly < y + h; ly += rng.range(3, 6)) {
            const double phase = rng.range(0, 6.3), wave = rng.range(0.6, 1.8);
            cairo_move_to(cr, x, ly);
            // The line goes on in steps of 8 until it is past the right edge, so the last step
            // cannot stop short of it; the clip cuts off the rest. One full wave is about 140
            // long.
            for (double lx = x; lx <= x + w + 8; lx += 8) cairo_line_to(cr, lx, ly + std::sin(phase + lx * 0.045) * wave);
            p.setColor(base.darker(0.45).withAlpha(rng.range(0.2, 0.45)));
            cairo_set_line_width(cr, rng.range(0.8, 1.6));
            cairo_stroke(cr);
        }
        return;
    case Grain::Canvas:
        // A coarse weave: threads both ways, every third pixel.
        for (double lx = x + 0.5; lx < x + w; lx += 3) {
            cairo_move_to(cr, lx, y);
            cairo_line_to(cr, lx, y + h);
        }
        p.setColor(Rgba{1, 1, 1, 0.035});
        cairo_set_line_width(cr, 1);
        // All the threads of one direction are stroked as a single path, so the faint colour is
        // laid down once. The crossing threads below reuse this line width.
        cairo_stroke(cr);
        for (double ly = y + 1.5; ly < y + h; ly += 3) {
            cairo_move_to(cr, x, ly);
            cairo_line_to(cr, x + w, ly);
        }
        p.setColor(Rgba{0, 0, 0, 0.12});
        cairo_stroke(cr);
        return;
    case Grain::Felt:
        // A soft nap: faint specks scattered over the cloth.
        for (int i = 0, n = static_cast<int>(w * h / 30); i < n; ++i) {
            cairo_rectangle(cr, rng.range(x, x + w), rng.range(y, y + h), 1, 1);
            p.setColor(rng.below(2) == 0 ? Rgba{1, 1, 1, 0.05} : Rgba{0, 0, 0, 0.12});
            cairo_fill(cr);
        }
        return;
    }
}

void rivet(Painter& p, double cx, double cy, const Rgba& head) {
    p.ellipse(cx, cy, 2.6, 2.6);
    p.fillGradient(head.lighter(0.5), head.darker(0.55), cy - 3, cy + 3);
    p.outline(kOutline.withAlpha(0.7), 1);
}

}  // namespace

// Builds the board from the outside in: shadow, rim, grain and caps, rim outline, then the plate
// over them, and the rivets last. The rim ends 4 above the bottom of the box but 2 inside its
// other sides, and the plate and rivet positions allow for that.
void board(Painter& p, double x, double y, double w, double h, const Material& m, double rimWidth) {
    cairo_t* cr = p.cr();
    const double r = std::min(w, h) * 0.08 + 6;
    // Kept as a function because the same outline is needed three times, for the fill, the clip
    // and the final stroke, and clipping or stroking uses up the path.
    const auto rimShape = [&] { p.roundedRect(x + 2, y + 2, w - 4, h - 6, r); };
    p.softShadow([&] { p.roundedRect(x + 4, y + 4, w - 8, h - 8, r); }, 0, 3, 5, 0.45);
    rimShape();
    p.fillGradient(m.rim.lighter(0.3), m.rim.darker(0.35), y, y + h);
    cairo_new_path(cr);
    // Without a given width the rim takes 5% of the shorter side, held between 5 and 14: a 200 x
    // 120 board gets 6, a 400 x 300 one 14 instead of 15.
    const double inset = rimWidth > 0 ? rimWidth : std::clamp(std::min(w, h) * 0.05, 5.0, 14.0);
    const double plateX = x + inset, plateY = y + inset, plateW = w - 2 * inset, plateH = h - 2 * inset - 3;
    const double plateR = r * 0.6;
    p.save();
    rimShape();
    cairo_clip(cr);
    drawGrain(p, m.rimGrain, x, y, w, h, m.rim, "rim");
    // Caps over the corners, as far in as the plate's corner reaches.
    if (m.cornerCaps.a > 0) {
        // On a 400 x 300 board this is 14 + 18 + 4 = 36. The caps are plain squares: the clip
        // rounds their outer corners and the plate, painted later, hides their inner part.
        const double cap = inset + plateR + 4;
        for (const double cx : {x, x + w - cap}) {
            for (const double cy : {y, y + h - 3 - cap}) {
                cairo_rectangle(cr, cx, cy, cap, cap);
                p.fillGradient(m.cornerCaps.lighter(0.35), m.cornerCaps.darker(0.35), cy, cy + cap);
                p.outline(kOutline, 2);
            }
        }
    }
    // The rim's lit top lip.
    p.roundedRect(x + 4, y + 4, w - 8, h - 10, r - 2);
    // The white fades out at half the board's height, so stroking the whole shape lights only its
    // upper part.
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(lip, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(lip, 1, 1, 1, 1, 0);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern while it is the source, so ours must be
    // released here or it leaks.
    cairo_pattern_destroy(lip);
    p.restore();
    // Stroked only after the clip is gone, as the clip would cut off the outer half of the line.
    rimShape();
    p.outline(kOutline, 3);

    p.roundedRect(plateX, plateY, plateW, plateH, plateR);
    p.fillGradient(m.plate.lighter(0.08), m.plate.darker(0.2), plateY, plateY + plateH);
    cairo_new_path(cr);
    p.save();
    p.roundedRect(plateX, plateY, plateW, plateH, plateR);
    cairo_clip(cr);
    drawGrain(p, m.plateGrain, plateX, plateY, plateW, plateH, m.plate, "plate");
    // The plate is let into the rim: the rim's shadow falls on its top.
    cairo_rectangle(cr, plateX, plateY, plateW, 9);
    p.fillGradient(Rgba{0, 0, 0, 0.4}, Rgba{0, 0, 0, 0}, plateY, plateY + 9);
    cairo_new_path(cr);
    p.restore();
    p.roundedRect(plateX, plateY, plateW, plateH, plateR);
    p.outline(m.rim.darker(0.55), 2);
    // Small plates go without the inlay, even when the material has one.
    if (m.inlay.a > 0 && plateW > 40 && plateH > 40) {
        p.roundedRect(plateX + 4, plateY + 4, plateW - 8, plateH - 8, std::max(2.0, plateR - 3));
        p.outline(m.inlay, 1.2);
    }
    // Rivets sit in the middle of the rim band, on the diagonal of each
    // rounded corner, so that they stay on the metal; a rim too thin for
    // one gets none.
    const double band = inset - 2;
    if (w > 120 && h > 80 && band >= 7) {
        // The corner arc's centre lies r in from both sides, and the middle of the band lies r -
        // band / 2 from that centre; dividing by the root of 2 gives the share along each axis.
        // For r = 30 and band = 12 that is 30 - 24 / 1.414, about 13.
        const double along = r - (r - band / 2) / std::sqrt(2.0);
        const double left = x + 2 + along, right = x + w - 2 - along;
        const double top = y + 2 + along, bottom = y + h - 4 - along;
        for (double rx : {left, right}) {
            for (double ry : {top, bottom}) rivet(p, rx, ry, m.rivet);
        }
    }
}

void bar(Painter& p, const Rgba& color, bool edgeAtTop) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillGradient(color.lighter(0.25), color.darker(0.35), 0, h);
    cairo_new_path(p.cr());
    const double edge = edgeAtTop ? 2 : h - 4;
    cairo_rectangle(p.cr(), 0, edge, w, 3);
    p.fill(kGold.darker(0.1));
    cairo_new_path(p.cr());
    // Hazard stripes along the edge, like the plating on the wall.
    cairo_save(p.cr());
    cairo_rectangle(p.cr(), 0, edgeAtTop ? 5 : h - 12, w, 7);
    cairo_clip(p.cr());
    // Each stripe is 10 wide and leans 12 to the right over its height of 7. Starting at -20 lets
    // a stripe enter from beyond the left edge, so the pattern has no gap there; the clip trims
    // both ends.
    for (double x = -20; x < w + 20; x += 24) {
        cairo_move_to(p.cr(), x, edgeAtTop ? 12 : h - 5);
        cairo_line_to(p.cr(), x + 12, edgeAtTop ? 5 : h - 12);
        cairo_line_to(p.cr(), x + 22, edgeAtTop ? 5 : h - 12);
        cairo_line_to(p.cr(), x + 10, edgeAtTop ? 12 : h - 5);
        cairo_close_path(p.cr());
    }
    p.setColor(Rgba{0, 0, 0, 0.35});
    cairo_fill(p.cr());
    cairo_restore(p.cr());
}

void limb(Painter& p, std::initializer_list<Point> points, double width, const Rgba& color) {
    cairo_new_path(p.cr());
    bool first = true;
    for (const Point& pt : points) {
        if (first) cairo_move_to(p.cr(), pt.x, pt.y);
        else cairo_line_to(p.cr(), pt.x, pt.y);
        first = false;
    }
    p.strokeOutlined(color, width, kOutline);
}

void gunnerHand(Painter& p, Point at) {
    p.ellipse(at.x, at.y, 6.5, 6.5);
    // The light colour is at the larger y, the reverse of the other shapes here, because y points
    // up in the gunner's space. The knuckles are likewise shifted towards larger y, leaving more
    // glove showing behind them.
    p.fillGradient(kUniformGlove.lighter(0.35), kUniformGlove.darker(0.3), at.y + 6.5, at.y - 6.5);
    p.outline(kOutline, 2.5);
    p.ellipse(at.x, at.y + 2, 5.5, 3.5);
    p.fillGradient(kUniformSkin.lighter(0.2), kUniformSkin.darker(0.15), at.y + 5.5, at.y - 1.5);
    p.outline(kOutline, 1.5);
}

void silhouetted(Painter& p, cairo_pattern_t* figure, double rim, double edge) {
    // Widens the figure by stamping its shape 16 times round a circle of the given radius. The
    // stamps are opaque inside a group, and the colour's alpha is applied once to the whole, so
    // overlapping stamps do not build up into darker patches.
    const auto spread = [&](double radius, const Rgba& color) {
        cairo_push_group(p.cr());
        p.setColor(color.withAlpha(1));
        constexpr int kSteps = 16;
        for (int i = 0; i < kSteps; ++i) {
            const double a = i * 2 * M_PI / kSteps;
            cairo_save(p.cr());
            cairo_translate(p.cr(), radius * std::cos(a), radius * std::sin(a));
            cairo_mask(p.cr(), figure);
            cairo_restore(p.cr());
        }
        cairo_pop_group_to_source(p.cr());
        cairo_paint_with_alpha(p.cr(), color.a);
    };
    spread(rim, Rgba{1, 0.97, 0.85, 0.55});
    // Painted over the pale rim, so `rim` must be larger than `edge` for any of it to show: 5 and
    // 2 leave a pale ring 3 wide.
    if (edge > 0) spread(edge, kOutline);
    // The figure goes on last to cover the stamped middle. The pattern is not released here; it
    // stays the caller's.
    cairo_set_source(p.cr(), figure);
    cairo_paint(p.cr());
}

void padlock(Painter& p, double cx, double cy, double height) {
    const double bodyW = height * 0.8, bodyH = height * 0.55;
    const double top = cy - height / 2;
    cairo_new_path(p.cr());
    // With y pointing down, this half circle runs over the top from left to right. The right leg
    // continues from its end, and the left leg is a separate line; the body, drawn later, covers
    // the feet of both.
    cairo_arc(p.cr(), cx, top + bodyW * 0.32, bodyW * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(p.cr(), cx + bodyW * 0.3, top + height - bodyH);
    cairo_move_to(p.cr(), cx - bodyW * 0.3, top + height - bodyH);
    cairo_line_to(p.cr(), cx - bodyW * 0.3, top + bodyW * 0.32);
    p.setColor(kOutline);
    cairo_set_line_width(p.cr(), height * 0.17);
    // The path is kept for a second, thinner stroke in steel, which leaves a dark border of 0.04
    // of the height on each side.
    cairo_stroke_preserve(p.cr());
    p.setColor(Rgba::hex(0xc8ccd2));
    cairo_set_line_width(p.cr(), height * 0.09);
    cairo_stroke(p.cr());
    p.roundedRect(cx - bodyW / 2, top + height - bodyH, bodyW, bodyH, height * 0.08);
    p.fillGradient(kGold.lighter(0.2), kOrange.darker(0.2), top + height - bodyH, top + height);
    p.outline(kOutline, std::max(1.5, height * 0.06));
    p.ellipse(cx, top + height - bodyH * 0.55, height * 0.07, height * 0.07);
    p.fill(kOutline);
    cairo_new_path(p.cr());
    cairo_rectangle(p.cr(), cx - height * 0.025, top + height - bodyH * 0.55, height * 0.05, bodyH * 0.3);
    p.fill(kOutline);
    cairo_new_path(p.cr());
}

void coin(Painter& p, double cx, double cy, double radius) {
    p.ellipse(cx, cy, radius, radius);
    p.fillRadial(Rgba::hex(0xfff3a0), Rgba::hex(0xe09a10), cx - radius * 0.3, cy - radius * 0.3, radius * 1.4);
    p.outline(kOutline, std::max(1.0, radius * 0.14));
    p.ellipse(cx, cy, radius * 0.62, radius * 0.62);
    p.outline(Rgba::hex(0xb36f00), std::max(0.8, radius * 0.1));
    // Coins with a radius below 7 get only the rings, as the sign would be too small to read.
    if (radius >= 7) {
        TextStyle s;
        s.size = radius * 0.95;
        s.fill = Rgba::hex(0xb36f00);
        s.outlineWidth = 0;
        p.text("$", cx, cy, radius * 2, s);
    }
}

void radiationSign(Painter& p, double cx, double cy, double radius, const Rgba& fill) {
    p.ellipse(cx, cy, radius, radius);
    p.fill(fill);
    p.outline(kOutline, std::max(1.5, radius / 8));
    for (int i = 0; i < 3; ++i) {
        // The blades are 120 degrees apart, the first pointing straight up. Each spans 1 radian,
        // about 57 degrees, so the gaps between them are slightly wider, about 63.
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_move_to(p.cr(), cx, cy);
        cairo_arc(p.cr(), cx, cy, radius * 0.85, a - 0.5, a + 0.5);
        cairo_close_path(p.cr());
    }
    p.fill(kOutline);
    cairo_new_path(p.cr());
    // The hub is painted in the disc's colour over the point where the blades meet, which
    // separates them from each other.
    p.ellipse(cx, cy, radius * 0.2, radius * 0.2);
    p.fill(fill);
    p.outline(kOutline, 1.2);
}

void star(Painter& p, double cx, double cy, double outer, double inner, const Rgba& fill) {
    // The old path must go first: the loop uses only line_to, which starts a new shape only when
    // there is no current point.
    cairo_new_path(p.cr());
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at the top; even ones lie on the outer radius and
        // odd ones on the inner.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(p.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(p.cr());
    p.fillGradient(fill.lighter(0.4), fill.darker(0.2), cy - outer, cy + outer);
    p.outline(kOutline, std::max(1.0, outer * 0.12));
}

}  // namespace contentgen::house
