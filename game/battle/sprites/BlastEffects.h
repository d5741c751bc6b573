#pragma once

namespace eng {
class Node;
struct Vec2;
}  // namespace eng

// What a bomb's blast adds round the explosion pictures, so that it reads
// big on the field: light (a bloom at the heart, a shock ring racing out
// along the ground, for the nuclear bomb a flash over the whole screen) and
// smoke that stays a while. All of it goes on the field beside the bomb and
// goes by itself, so it may outlast the bomb sprite (the nuclear bomb is
// done when its wave is, before its cloud has risen).
namespace blast {

// The moment a bomb of `bombType` lands on `ground` (a point of `field`).
void landed(eng::Node* field, const eng::Vec2& ground, int bombType, int z);
// The nuclear bomb's shock wave starting: a bright ring past the screen's
// corners in 0.7 s.
void shockWave(eng::Node* field, const eng::Vec2& ground, int z);
// A fireball (the rocket's explosion frames) with the rocket blast's light
// and smoke, at `at` of `field`: a boss bursting as it dies.
void fireball(eng::Node* field, const eng::Vec2& at, int z);
// A puff of the smoke a falling rocket leaves behind it.
void trailPuff(eng::Node* field, const eng::Vec2& at, int z);

}  // namespace blast
