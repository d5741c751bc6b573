#include "host/players/BattlePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/players/Places.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A person lands about this share of the bullets on a walking zombie.
constexpr float kHitShare = 0.65f;
// The field should be clear this long before the zombies reach the wall.
constexpr float kSpareSeconds = 4.0f;
// How fast the finger slides to a new aim, in points per frame.
constexpr float kFingerStep = 40.0f;
// A target whose blood has not gone down for this long under fire is
// behind something; it is left alone for a while.
constexpr int kBlockedFrames = 90;
constexpr int kIgnoreFrames = 180;
// Guns are thought over twice a second, and a new one is kept for a while.
constexpr int kGunCheckFrames = 30;
constexpr int kGunKeepFrames = 180;
// Gold kept back: a paid gun needs at least this many clips' worth above it.
constexpr int kGoldReserve = 100;
constexpr int kClipsInHand = 15;
// The rocket's highlight square around the finger, as the battle draws it.
constexpr float kRocketHalf = 103.0f;
constexpr int kRocketDragFrames = 12;
// A press the battle has not taken up after this long is tried again.
constexpr int kUnheededFrames = 3;

eng::Vec2 middle(const eng::Rect& area) { return {area.midX(), area.midY()}; }

bool atWall(const BattleState::Target& zombie) { return zombie.position.y <= places::kWallFront + 5.0f; }

float goldPerSecond(const GunView& gun) { return gun.clipSeconds > 0.0f ? gun.clipCost / gun.clipSeconds : 0.0f; }

}  // namespace

BattlePlayer::BattlePlayer(PlayerRandom& random, std::vector<int> allowedGuns)
    : m_random(random), m_allowedGuns(std::move(allowedGuns)) {}

void BattlePlayer::begin() {
    m_seen.clear();
    m_frame = 0;
    m_fingerDown = false;
    m_targetSerial = 0;
    m_jitterUntil = 0;
    m_gunChosenAt = -1000;
    m_gunCheckAt = 0;
}

bool BattlePlayer::allowed(int type) const {
    return m_allowedGuns.empty() || std::find(m_allowedGuns.begin(), m_allowedGuns.end(), type) != m_allowedGuns.end();
}

void BattlePlayer::lift(TouchPlan& plan) {
    if (!m_fingerDown) return;
    plan.up(m_fingerAt);
    plan.wait(1);
    m_fingerDown = false;
}

// Matches what is on the field now with what was there a frame ago: the
// same kind of zombie, close to where it was walking.
void BattlePlayer::track(const BattleState& state) {
    std::vector<Seen> now;
    std::vector<bool> taken(m_seen.size(), false);
    for (const BattleState::Target& zombie : state.zombies) {
        Seen seen;
        seen.type = zombie.type;
        seen.hp = zombie.hp;
        seen.position = zombie.position;
        seen.hurtFrame = m_frame;
        int best = -1;
        float bestDistance = 12.0f;
        for (std::size_t i = 0; i < m_seen.size(); ++i) {
            if (taken[i] || m_seen[i].type != zombie.type) continue;
            const eng::Vec2 expected = m_seen[i].position + m_seen[i].velocity * kFrameSeconds;
            const float distance = expected.distance(zombie.position);
            if (distance < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
        if (best >= 0) {
            const Seen& before = m_seen[static_cast<std::size_t>(best)];
            taken[static_cast<std::size_t>(best)] = true;
            seen.serial = before.serial;
            seen.velocity = before.velocity * 0.8f + (zombie.position - before.position) * (0.2f / kFrameSeconds);
            seen.hurtFrame = zombie.hp < before.hp ? m_frame : before.hurtFrame;
            seen.ignoredUntil = before.ignoredUntil;
        } else {
            seen.serial = m_nextSerial++;
        }
        now.push_back(seen);
    }
    m_seen = std::move(now);
}

// The zombie to shoot: one at the wall first (the weakest, it stops
// hurting soonest), else the one that will reach the wall first.
const BattlePlayer::Seen* BattlePlayer::chooseTarget(const BattleState& state) const {
    const Seen* chosen = nullptr;
    float chosenKey = 0.0f;
    for (std::size_t i = 0; i < state.zombies.size(); ++i) {
        const BattleState::Target& zombie = state.zombies[i];
        const Seen& seen = m_seen[i];
        if (!zombie.attackable || seen.ignoredUntil > m_frame) continue;
        if (places::nearHudButton(middle(zombie.area))) continue;
        const float speed = std::max(5.0f, std::fabs(seen.velocity.y));
        const float key = atWall(zombie) ? -100000.0f + static_cast<float>(zombie.hp)
                                         : (zombie.position.y - places::kWallFront) / speed;
        if (chosen == nullptr || key < chosenKey) {
            chosen = &seen;
            chosenKey = key;
        }
    }
    return chosen;
}

void BattlePlayer::aim(const BattleState& state, const std::vector<GunView>& guns, TouchPlan& plan) {
    const Seen* target = chooseTarget(state);
    const bool freeGun = state.weapon < 0 || guns[static_cast<std::size_t>(state.weapon)].clipCost == 0;
    if (target == nullptr) {
        // A free gun keeps firing, so the kill streak goes on; a paid one
        // is not fired at nothing.
        if (!freeGun) lift(plan);
        return;
    }
    if (target->serial != m_targetSerial) {
        m_targetSerial = target->serial;
        m_targetSince = m_frame;
    } else if (m_fingerDown && m_frame - m_targetSince > kBlockedFrames && m_frame - target->hurtFrame > kBlockedFrames) {
        for (Seen& seen : m_seen) {
            if (seen.serial == target->serial) seen.ignoredUntil = m_frame + kIgnoreFrames;
        }
        m_targetSerial = 0;
        return;
    }
    if (m_frame >= m_jitterUntil) {
        m_jitter = {static_cast<float>(m_random.between(-0.3, 0.3)), static_cast<float>(m_random.between(-0.25, 0.25))};
        m_jitterUntil = m_frame + static_cast<int>(m_random.between(20.0, 50.0));
    }
    const BattleState::Target& zombie = state.zombies[static_cast<std::size_t>(target - m_seen.data())];
    eng::Vec2 point = middle(zombie.area) + eng::Vec2(m_jitter.x * zombie.area.size.width, m_jitter.y * zombie.area.size.height);
    const float bulletSpeed = state.weapon >= 0 ? guns[static_cast<std::size_t>(state.weapon)].bulletSpeed : 0.0f;
    if (bulletSpeed > 0.0f) point += target->velocity * (state.muzzle.distance(point) / bulletSpeed);
    if (m_fingerDown && !state.touchFollowed && m_frame - m_fingerDownAt > kUnheededFrames) {
        // The press went to something else (a board closing under the
        // finger): lift and press again, as a person would.
        lift(plan);
        return;
    }
    if (!m_fingerDown) {
        if (places::nearHudButton(point)) return;
        plan.down(point);
        m_fingerDown = true;
        m_fingerDownAt = m_frame;
        m_fingerAt = point;
        return;
    }
    const eng::Vec2 step = point - m_fingerAt;
    const float length = step.length();
    m_fingerAt = length > kFingerStep ? m_fingerAt + step * (kFingerStep / length) : point;
    plan.move(m_fingerAt);
}

// The damage a second that clears the field before the zombies on it have
// all reached the wall, with the share of bullets that miss.
float BattlePlayer::neededDamagePerSecond(const BattleState& state) const {
    std::vector<std::pair<float, float>> arrivals;  // seconds to the wall, blood
    for (std::size_t i = 0; i < state.zombies.size(); ++i) {
        const BattleState::Target& zombie = state.zombies[i];
        if (!zombie.attackable) continue;
        const float speed = std::max(5.0f, std::fabs(m_seen[i].velocity.y));
        arrivals.emplace_back(std::max(0.0f, zombie.position.y - places::kWallFront) / speed,
                              static_cast<float>(zombie.hp));
    }
    std::sort(arrivals.begin(), arrivals.end());
    float blood = 0.0f;
    float needed = 0.0f;
    for (const auto& [seconds, hp] : arrivals) {
        blood += hp;
        needed = std::max(needed, blood / (seconds + kSpareSeconds));
    }
    const float wallShare = state.wallHpMax > 0 ? static_cast<float>(state.wallHp) / state.wallHpMax : 1.0f;
    if (wallShare < 0.4f) needed *= 1.5f;
    return needed / kHitShare;
}

// The gun that gives the most damage for its gold among those strong
// enough; the strongest affordable one when none is.
int BattlePlayer::chooseGun(const BattleState& state, const std::vector<GunView>& guns, int gold) const {
    const float needed = neededDamagePerSecond(state);
    std::vector<const GunView*> usable;
    for (int type : state.weapons) {
        const GunView& gun = guns[static_cast<std::size_t>(type)];
        if (!allowed(type)) continue;
        if (gun.clipCost > 0 && gold < kGoldReserve + gun.clipCost * kClipsInHand) continue;
        usable.push_back(&gun);
    }
    if (usable.empty()) return state.weapon;
    const auto thrift = [](const GunView* gun) {
        return gun->clipCost == 0 ? 1e9f + gun->damagePerSecond : gun->damagePerSecond / goldPerSecond(*gun);
    };
    std::sort(usable.begin(), usable.end(), [&](const GunView* a, const GunView* b) { return thrift(a) > thrift(b); });
    for (const GunView* gun : usable) {
        if (gun->damagePerSecond >= needed) return gun->type;
    }
    return (*std::max_element(usable.begin(), usable.end(), [](const GunView* a, const GunView* b) {
               return a->damagePerSecond < b->damagePerSecond;
           }))->type;
}

// Steps through the battle's gun list with the previous and next buttons,
// the shorter way round.
bool BattlePlayer::switchGun(const BattleState& state, int type, TouchPlan& plan) {
    const auto find = [&](int wanted) {
        return static_cast<int>(std::find(state.weapons.begin(), state.weapons.end(), wanted) - state.weapons.begin());
    };
    const int count = static_cast<int>(state.weapons.size());
    const int from = find(state.weapon);
    const int to = find(type);
    if (from >= count || to >= count || from == to) return false;
    lift(plan);
    const int forward = (to - from + count) % count;
    const bool next = forward <= count - forward;
    for (int i = 0, steps = next ? forward : count - forward; i < steps; ++i) {
        plan.tap(next ? places::kNextWeapon : places::kPreviousWeapon);
    }
    return true;
}

bool BattlePlayer::useBombs(const BattleState& state, TouchPlan& plan) {
    float fieldBlood = 0.0f;
    int attackable = 0;
    for (const BattleState::Target& zombie : state.zombies) {
        if (!zombie.attackable) continue;
        fieldBlood += static_cast<float>(zombie.hp);
        ++attackable;
    }
    const float wallShare = state.wallHpMax > 0 ? static_cast<float>(state.wallHp) / state.wallHpMax : 1.0f;
    const BattleState::BombButtonState& nuclear = state.bombButtons[1];
    if (nuclear.count > 0 && nuclear.ready && attackable > 0 &&
        ((wallShare < 0.4f && fieldBlood >= 800.0f) || fieldBlood >= 4000.0f)) {
        lift(plan);
        plan.tap(nuclear.position);
        return true;
    }
    const BattleState::BombButtonState& rocket = state.bombButtons[0];
    if (rocket.count <= 0 || !rocket.ready) return false;
    int bestCount = 0;
    eng::Vec2 bestPoint;
    for (const BattleState::Target& centre : state.zombies) {
        if (!centre.attackable) continue;
        const eng::Vec2 point = middle(centre.area);
        const eng::Rect square(point.x - kRocketHalf, point.y - kRocketHalf, 2 * kRocketHalf, 2 * kRocketHalf);
        int count = 0;
        for (const BattleState::Target& zombie : state.zombies) count += zombie.attackable && square.intersectsRect(zombie.area);
        if (count > bestCount) {
            bestCount = count;
            bestPoint = point;
        }
    }
    if (bestCount < 4 && !(wallShare < 0.5f && bestCount >= 2)) return false;
    lift(plan);
    plan.drag(rocket.position, bestPoint, kRocketDragFrames);
    return true;
}

void BattlePlayer::fight(const BattleState& state, const std::vector<GunView>& guns, int gold, TouchPlan& plan) {
    ++m_frame;
    track(state);
    if (useBombs(state, plan)) return;
    if (m_frame >= m_gunCheckAt) {
        m_gunCheckAt = m_frame + kGunCheckFrames;
        const int wanted = chooseGun(state, guns, gold);
        const bool canAffordHeld = state.weapon >= 0 &&
                                   gold >= guns[static_cast<std::size_t>(state.weapon)].clipCost;
        if (wanted != state.weapon && (m_frame - m_gunChosenAt >= kGunKeepFrames || !canAffordHeld) &&
            switchGun(state, wanted, plan)) {
            m_gunChosenAt = m_frame;
            return;
        }
    }
    aim(state, guns, plan);
}
