#pragma once

// What a zombie does: walk one of three ways or strike in one of three
// poses. A route corner carries the action that starts there.
class Distance {
public:
    enum EnemyAction { WalkLeft, WalkRight, WalkDown, AttackLeft, AttackRight, AttackFront };
    static constexpr int kActionCount = AttackFront + 1;
};
