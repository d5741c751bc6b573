/*
 * Moves a zombie along its route one frame at a time. beforeWalk must run first, since it gives
 * the sprite the destination that thinkAndWalk tests. After that a frame either takes a step or
 * handles an arrival, never both. cornerIndex names the corner being walked to, and endState
 * steers the last corner through an optional extra step into the attack.
 */
#include "game/battle/sprites/RouteWalkAI.h"

#include <algorithm>

#include "game/battle/content/Route.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/core/RandomDraw.h"

namespace {

// Walking zombies lower on the screen are drawn in front.
constexpr int kZOrderTop = 480;

}  // namespace

RouteWalkAI* RouteWalkAI::create(Route* route) { return eng::make<RouteWalkAI>(route); }

// Refuses a null or empty route, which lets the other methods call front() and back() on the
// corners without a check.
bool RouteWalkAI::init(Route* walked) {
    if (walked == nullptr || walked->getCorners().empty()) return false;
    route = walked;
    return true;
}

// Stores the corner's action and attackability on the sprite without applying them; they take
// effect only when the corner is reached.
void RouteWalkAI::aimAt(EnemySprite* sprite, const Corner* corner) {
    sprite->setCornerAction(corner->getAction());
    sprite->setCornerCanBeAttack(corner->canBeAttacked());
    sprite->setDstCornerPos(corner->getPos());
}

// The first corner is both the starting place and the first destination. Depth grows as y falls: y
// 400 gives 80 and y 100 gives 380, which is in front.
void RouteWalkAI::beforeWalk(EnemySprite* sprite) {
    const Corner* first = route->getCorners().front().get();
    sprite->setPosition(first->getPos());
    sprite->setZOrder(kZOrderTop - static_cast<int>(first->getPos().y));
    aimAt(sprite, first);
    sprite->setAnimByAction(first->getAction());
    sprite->setUntouchable(!first->canBeAttacked());
}

void RouteWalkAI::thinkAndWalk(float dt, EnemySprite* sprite, IGameWorld*) {
    if (finished) return;
    if (!sprite->hasToDstCorner()) {
        walkToward(dt, sprite);
        return;
    }
    // With three corners lastIndex is 2: arrivals at 0 and 1 aim at the next corner, and an
    // arrival at 2 goes on to the end phases.
    const int lastIndex = static_cast<int>(route->getCorners().size()) - 1;
    if (cornerIndex < lastIndex) {
        onCornerReached(sprite);
    } else if (endState == BeforeEnd) {
        onLastCornerReached(sprite);
    } else {
        startAttack(sprite);
    }
}

void RouteWalkAI::onCornerReached(EnemySprite* sprite) {
    // The action and attackability belong to the corner just reached.
    sprite->changeAnimByAction(sprite->getCornerAction());
    sprite->setUntouchable(!sprite->isCornerCanBeAttack());
    // Advance only after the stored action has been applied, because aimAt overwrites it with the
    // next corner's.
    ++cornerIndex;
    aimAt(sprite, route->getCorners()[cornerIndex].get());
}

void RouteWalkAI::onLastCornerReached(EnemySprite* sprite) {
    // Set before the extra step, so that the next arrival goes to startAttack and not back here.
    endState = Spreading;
    const Corner* last = route->getCorners().back().get();
    sprite->setCornerAction(last->getAction());
    sprite->setCornerCanBeAttack(last->canBeAttacked());
    if (randomUnit() >= 0.5) {
        startAttack(sprite);
        return;
    }
    // Half the zombies take one more small step so that they do not all
    // strike the wall from the same point.
    const int dx = static_cast<int>(randomUnit() * last->getSpreadRange().x + 5);
    const int dy = static_cast<int>(randomUnit() * last->getSpreadRange().y + 5);
    // Only a downward step is kept. With a spread of -20, a draw of 0.75 gives -10, while a draw
    // of 0.1 gives 3, which becomes 0.
    const int down = std::min(dy, 0);
    const eng::Vec2& at = sprite->position();
    sprite->setDstCornerPos({at.x + static_cast<float>(dx), at.y + static_cast<float>(down)});

    Distance::EnemyAction direction;
    if (dx == 0 || (down != 0 && randomUnit() < 0.5)) {
        direction = Distance::WalkDown;
    } else {
        direction = dx >= 0 ? Distance::WalkRight : Distance::WalkLeft;
    }
    sprite->changeAnimByAction(direction);
}

// Applies the last corner's stored action, then sets finished, which turns later thinkAndWalk
// calls into no-ops.
void RouteWalkAI::startAttack(EnemySprite* sprite) {
    sprite->changeAnimByAction(sprite->getCornerAction());
    sprite->setUntouchable(!sprite->isCornerCanBeAttack());
    sprite->attack(-1);
    finished = true;
    endState = Finished;
}

void RouteWalkAI::walkToward(float dt, EnemySprite* sprite) {
    // A zombie flashing red after a hit stands still.
    if (sprite->getRedState() == EnemySprite::Running) return;
    eng::Vec2 p = sprite->position();
    const eng::Vec2& to = sprite->getDestination();
    const Enemy* enemy = sprite->getEnemy();
    switch (sprite->getCurrentAction()) {
        case Distance::WalkLeft:
        case Distance::WalkRight: {
            const bool left = sprite->getCurrentAction() == Distance::WalkLeft;
            const float nx = left ? p.x - dt * enemy->getSpeedX() : p.x + dt * enemy->getSpeedX();
            // Stops on the target and not past it: from 100 towards 103 a step of 5 ends at 103.
            if (left ? nx <= to.x : nx >= to.x) {
                p.x = to.x;
                sprite->setPosition(p);
                // The cast drops a remainder of less than one unit, so a tiny height difference
                // starts no downward leg.
                if (static_cast<int>(p.y - to.y) != 0) sprite->changeAnimByAction(Distance::WalkDown);
                return;
            }
            p.x = nx;
            break;
        }
        case Distance::WalkDown: {
            const float ny = p.y - dt * enemy->getSpeedY();
            // An unchanged depth is not set again: that would only move the
            // zombie in front of the others at its depth, every frame, at the
            // price of a reorder.
            if (const int z = kZOrderTop - static_cast<int>(p.y); z != sprite->zOrder()) sprite->setZOrder(z);
            if (ny <= to.y) {
                p.y = to.y;
                sprite->setPosition(p);
                const int across = static_cast<int>(to.x - p.x);
                if (across > 0) sprite->changeAnimByAction(Distance::WalkRight);
                if (across < 0) sprite->changeAnimByAction(Distance::WalkLeft);
                return;
            }
            p.y = ny;
            break;
        }
        default:
            return;  // attacking: no movement
    }
    sprite->setPosition(p);
}
