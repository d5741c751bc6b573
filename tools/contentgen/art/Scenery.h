#pragma once

#include "tools/contentgen/Painter.h"
#include "tools/contentgen/Rng.h"

namespace contentgen::scenery {

// A vertical sky gradient from the top edge down to `horizonY`.
void sky(Painter& p, const Rgba& top, const Rgba& horizon, double horizonY);
void stars(Painter& p, Rng& rng, int count, double maxY);
void moon(Painter& p, double cx, double cy, double r);
// Ruined city blocks standing on `baseY`, some with lit windows.
void skyline(Painter& p, Rng& rng, double baseY, double maxHeight, const Rgba& color, bool windows);
// The wall: stone blocks from `top` down `height`, sandbags along its top.
void rampart(Painter& p, double top, double height);
// A shambling zombie seen from afar, arms forward, feet at (x, baseY).
void zombieSilhouette(Painter& p, double x, double baseY, double size, const Rgba& color);
// Darkens the corners of the whole picture.
void vignette(Painter& p, double strength);

}  // namespace contentgen::scenery
