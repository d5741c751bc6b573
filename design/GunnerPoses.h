#pragma once

// The gunner's five body drawings, one per band of aims (20-51, 51-77,
// 77-103, 103-129, 129-160 degrees): the game turns the whole gunner about
// a point under the screen's bottom edge, so each drawing shows him turned
// back by `turn` degrees (counter-clockwise) with the middle of his
// shoulders at `shoulders` (in the drawing's points, x right, y up from the
// turning point). The content generator draws him so; the game uses the same
// values to let him glide from one drawing into the next instead of jumping.
namespace design {

struct GunnerPose {
    double turn;
    double shouldersX, shouldersY;
};

// Found by a search over the drawing: at both ends of each band his helmet
// and both shoulders stay well above the screen's edge, all of him inside
// the drawing, his helmet beside the gun, not under it (left of it up to
// 103 degrees, right of it beyond, where the gun swings over to his left),
// and the moves between neighbouring drawings as small as that allows.
inline constexpr GunnerPose kGunnerPoses[5] = {
    {54.5, -28, 86}, {26.0, -12, 78}, {0.0, -20, 76}, {-26.0, 32, 71}, {-51.0, 43, 70}};

}  // namespace design
