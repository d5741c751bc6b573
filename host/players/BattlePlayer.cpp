#include "host/players/BattlePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/players/Places.h"
#include "host/players/PlayerFrames.h"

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
// A person's wall is hurt below this share: a stronger gun is taken up.
constexpr float kHurtWall = 0.75f;
// Where a person's finger waits before the first target: over the gunner.
constexpr eng::Vec2 kRestingFinger{400.0f, 130.0f};
// A person taps a HUD button in about this long (a keystroke of the
// keystroke-level model).
constexpr double kHumanTapSeconds = 0.25;
constexpr double kTau = 6.283185307179586;

eng::Vec2 middle(const eng::Rect& area) { return {area.midX(), area.midY()}; }

bool atWall(const BattleState::Target& zombie) { return zombie.position.y <= places::kWallFront + 5.0f; }

float goldPerSecond(const GunView& gun) { return gun.clipSeconds > 0.0f ? gun.clipCost / gun.clipSeconds : 0.0f; }

float wallShareOf(const BattleState& state) {
    return state.wallHpMax > 0 ? static_cast<float>(state.wallHp) / state.wallHpMax : 1.0f;
}

const GunView* strongest(const std::vector<const GunView*>& usable) {
    return *std::max_element(usable.begin(), usable.end(), [](const GunView* a, const GunView* b) {
        return a->damagePerSecond < b->damagePerSecond;
    });
}

// Standard normal, by Box and Muller.
double gaussian(PlayerRandom& random) {
    const double u = 1.0 - random.next();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(kTau * random.next());
}

}  // namespace

BattlePlayer::BattlePlayer(PlayerRandom& random, const PlayerSkill& skill, std::vector<int> allowedGuns)
    : m_random(random), m_skill(skill), m_allowedGuns(std::move(allowedGuns)) {}

void BattlePlayer::begin() {
    m_seen.clear();
    m_frame = 0;
    m_fingerDown = false;
    m_targetSerial = 0;
    m_jitterUntil = 0;
    m_gunChosenAt = -1000;
    m_gunCheckAt = 0;
    m_tracked.clear();
    m_fingerAt = kRestingFinger;
    m_reachFrom = kRestingFinger;
    m_reachStart = 0;
    m_reachFrames = 0;
    m_bombShown[0] = m_bombShown[1] = false;
}

void BattlePlayer::bombShown(int bomb) { m_bombShown[bomb] = true; }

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
            seen.noticedAt = before.noticedAt;
        } else {
            seen.serial = m_nextSerial++;
        }
        notice(seen, zombie.attackable);
        now.push_back(seen);
    }
    m_seen = std::move(now);
    keepAnEyeOn(state);
}

// A zombie that comes into sight is noticed after a choice reaction.
void BattlePlayer::notice(Seen& seen, bool attackable) {
    if (seen.noticedAt >= 0 || !attackable) return;
    seen.noticedAt = m_frame;
    if (m_skill.reactionSeconds > 0.0) seen.noticedAt += framesOf(m_skill.reactionSeconds * m_random.between(0.75, 1.25));
}

// A person follows a few zombies at once: those it noticed first, until
// one of them dies or leaves the field and frees the eye for the next.
void BattlePlayer::keepAnEyeOn(const BattleState& state) {
    if (m_skill.trackedZombies <= 0) return;
    const auto present = [&](int serial) {
        for (std::size_t i = 0; i < m_seen.size(); ++i) {
            if (m_seen[i].serial == serial) return state.zombies[i].attackable;
        }
        return false;
    };
    m_tracked.erase(std::remove_if(m_tracked.begin(), m_tracked.end(), [&](int serial) { return !present(serial); }),
                    m_tracked.end());
    std::vector<const Seen*> waiting;
    for (std::size_t i = 0; i < m_seen.size(); ++i) {
        const Seen& seen = m_seen[i];
        if (!state.zombies[i].attackable || seen.noticedAt < 0 || seen.noticedAt > m_frame) continue;
        if (std::find(m_tracked.begin(), m_tracked.end(), seen.serial) == m_tracked.end()) waiting.push_back(&seen);
    }
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Seen* a, const Seen* b) { return a->noticedAt < b->noticedAt; });
    for (const Seen* seen : waiting) {
        if (static_cast<int>(m_tracked.size()) >= m_skill.trackedZombies) break;
        m_tracked.push_back(seen->serial);
    }
}

bool BattlePlayer::candidate(const BattleState& state, std::size_t index) const {
    const BattleState::Target& zombie = state.zombies[index];
    const Seen& seen = m_seen[index];
    if (!zombie.attackable || seen.ignoredUntil > m_frame) return false;
    if (seen.noticedAt < 0 || seen.noticedAt > m_frame) return false;
    if (places::nearHudButton(middle(zombie.area))) return false;
    return m_skill.trackedZombies <= 0 ||
           std::find(m_tracked.begin(), m_tracked.end(), seen.serial) != m_tracked.end();
}

// The zombie to shoot: one at the wall first (the weakest, it stops
// hurting soonest), else the one that will reach the wall first. A person
// stays on the target in hand until it dies or cannot be shot.
const BattlePlayer::Seen* BattlePlayer::chooseTarget(const BattleState& state) const {
    const Seen* chosen = nullptr;
    float chosenKey = 0.0f;
    for (std::size_t i = 0; i < state.zombies.size(); ++i) {
        if (!candidate(state, i)) continue;
        const BattleState::Target& zombie = state.zombies[i];
        const Seen& seen = m_seen[i];
        if (human() && seen.serial == m_targetSerial) return &seen;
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
    const bool newTarget = target->serial != m_targetSerial;
    const int aimedSince = human() ? std::max(m_targetSince, m_reachStart + m_reachFrames) : m_targetSince;
    if (newTarget) {
        m_targetSerial = target->serial;
        m_targetSince = m_frame;
    } else if (m_fingerDown && m_frame - aimedSince > kBlockedFrames && m_frame - target->hurtFrame > kBlockedFrames) {
        for (Seen& seen : m_seen) {
            if (seen.serial == target->serial) seen.ignoredUntil = m_frame + kIgnoreFrames;
        }
        m_targetSerial = 0;
        return;
    }
    const BattleState::Target& zombie = state.zombies[static_cast<std::size_t>(target - m_seen.data())];
    if (m_frame >= m_jitterUntil || (human() && newTarget)) {
        m_jitter = aimError();
        m_jitterUntil = m_frame + static_cast<int>(m_random.between(20.0, 50.0));
    }
    // The expert's jitter is a share of the body, a person's error a distance.
    const eng::Vec2 offset =
        human() ? m_jitter : eng::Vec2(m_jitter.x * zombie.area.size.width, m_jitter.y * zombie.area.size.height);
    eng::Vec2 point = middle(zombie.area) + offset;
    const float bulletSpeed = state.weapon >= 0 ? guns[static_cast<std::size_t>(state.weapon)].bulletSpeed : 0.0f;
    if (bulletSpeed > 0.0f) point += target->velocity * (state.muzzle.distance(point) / bulletSpeed);
    if (human() && newTarget) startReach(point, zombie.area.size.width, target->noticedAt == m_frame, plan);
    if (m_fingerDown && !state.touchFollowed && m_frame - m_fingerDownAt > kUnheededFrames) {
        // The press went to something else (a board closing under the
        // finger): lift and press again, as a person would.
        lift(plan);
        return;
    }
    if (human()) {
        reach(point, plan);
        return;
    }
    if (!m_fingerDown) {
        press(point, plan);
        return;
    }
    const eng::Vec2 step = point - m_fingerAt;
    const float length = step.length();
    m_fingerAt = length > kFingerStep ? m_fingerAt + step * (kFingerStep / length) : point;
    plan.move(m_fingerAt);
}

// Where in the target the touch lands, from its middle: the expert's
// jitter as shares of the body's size, or a person's error in points.
eng::Vec2 BattlePlayer::aimError() {
    if (!human()) {
        const auto x = static_cast<float>(m_random.between(-0.3, 0.3));
        return {x, static_cast<float>(m_random.between(-0.25, 0.25))};
    }
    const double spread = m_skill.aimErrorMm * PlayerSkill::kPointsPerMm;
    const auto x = static_cast<float>(gaussian(m_random) * spread);
    return {x, static_cast<float>(gaussian(m_random) * spread)};
}

// A new target: the finger starts for it after a reaction (already spent
// when the target is the zombie just noticed), and gets there in the Fitts
// time of the distance; now and then the finger is lifted and carried
// instead of slid.
void BattlePlayer::startReach(const eng::Vec2& to, float width, bool justNoticed, TouchPlan& plan) {
    const double bits = std::log2(m_fingerAt.distance(to) / std::max(width, 1.0f) + 1.0);
    m_reachFrom = m_fingerAt;
    m_reachStart = m_frame;
    if (!justNoticed) m_reachStart += framesOf(m_skill.reactionSeconds * m_random.between(0.75, 1.25));
    m_reachFrames = framesOf(m_skill.fittsInterceptSeconds + m_skill.fittsSecondsPerBit * bits);
    if (m_fingerDown && m_random.next() < m_skill.liftShare) lift(plan);
}

// The finger on its way: it waits out the reaction (still firing where it
// is), slides or flies towards the point, and is put down at the end of
// a flight.
void BattlePlayer::reach(const eng::Vec2& point, TouchPlan& plan) {
    if (m_frame < m_reachStart) return;
    const float done = m_reachFrames > 0 ? std::min(1.0f, static_cast<float>(m_frame - m_reachStart) / m_reachFrames) : 1.0f;
    const eng::Vec2 at = m_reachFrom + (point - m_reachFrom) * done;
    if (!m_fingerDown) {
        if (done >= 1.0f) press(point, plan);
        return;
    }
    m_fingerAt = at;
    plan.move(at);
}

// Puts the finger down to aim, unless the point would press a HUD button.
void BattlePlayer::press(const eng::Vec2& point, TouchPlan& plan) {
    if (places::nearHudButton(point)) return;
    plan.down(point);
    m_fingerDown = true;
    m_fingerDownAt = m_frame;
    m_fingerAt = point;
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
    if (wallShareOf(state) < 0.4f) needed *= 1.5f;
    return needed / kHitShare;
}

// The battle's guns it may fire and has the gold for.
std::vector<const GunView*> BattlePlayer::usableGuns(const BattleState& state, const std::vector<GunView>& guns,
                                                     int gold) const {
    std::vector<const GunView*> usable;
    for (int type : state.weapons) {
        const GunView& gun = guns[static_cast<std::size_t>(type)];
        if (!allowed(type)) continue;
        if (gun.clipCost > 0 && gold < kGoldReserve + gun.clipCost * kClipsInHand) continue;
        usable.push_back(&gun);
    }
    return usable;
}

// The gun that gives the most damage for its gold among those strong
// enough; the strongest affordable one when none is.
int BattlePlayer::chooseGun(const BattleState& state, const std::vector<GunView>& guns, int gold) const {
    const float needed = neededDamagePerSecond(state);
    std::vector<const GunView*> usable = usableGuns(state, guns, gold);
    if (usable.empty()) return state.weapon;
    const auto thrift = [](const GunView* gun) {
        return gun->clipCost == 0 ? 1e9f + gun->damagePerSecond : gun->damagePerSecond / goldPerSecond(*gun);
    };
    std::sort(usable.begin(), usable.end(), [&](const GunView* a, const GunView* b) { return thrift(a) > thrift(b); });
    for (const GunView* gun : usable) {
        if (gun->damagePerSecond >= needed) return gun->type;
    }
    return strongest(usable)->type;
}

// A person's rule: the strongest free gun while the wall holds, the
// strongest it can pay for once the wall is hurt.
int BattlePlayer::gunWhenHurt(const BattleState& state, const std::vector<GunView>& guns, int gold) const {
    std::vector<const GunView*> usable = usableGuns(state, guns, gold);
    if (wallShareOf(state) >= kHurtWall) {
        usable.erase(std::remove_if(usable.begin(), usable.end(), [](const GunView* gun) { return gun->clipCost > 0; }),
                     usable.end());
    }
    return usable.empty() ? state.weapon : strongest(usable)->type;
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
    const eng::Vec2 button = next ? places::kNextWeapon : places::kPreviousWeapon;
    for (int i = 0, steps = next ? forward : count - forward; i < steps; ++i) {
        plan.tap(button);
        if (human()) plan.waitSeconds(kHumanTapSeconds);
    }
    if (human()) handBackFrom(button);
    return true;
}

// After a button or a bomb the hand comes back to the field as to a new target.
void BattlePlayer::handBackFrom(const eng::Vec2& at) {
    m_fingerAt = at;
    m_targetSerial = 0;
}

// Whether the rocket (0) or the nuclear bomb (1) goes now, by the skill:
// the wall in danger, the bomb worth it on a full field, or the guide has
// just shown it (then it is tried at once, as the guide's finger did).
bool BattlePlayer::bombWanted(int bomb, bool danger, bool worth) const {
    switch (m_skill.bombs) {
        case PlayerSkill::Bombs::kWhenShown: return m_bombShown[bomb];
        case PlayerSkill::Bombs::kInDanger: return danger;
        case PlayerSkill::Bombs::kWhenWorth: return danger || worth;
    }
    return false;
}

bool BattlePlayer::useBombs(const BattleState& state, TouchPlan& plan) {
    float fieldBlood = 0.0f;
    int attackable = 0;
    for (const BattleState::Target& zombie : state.zombies) {
        if (!zombie.attackable) continue;
        fieldBlood += static_cast<float>(zombie.hp);
        ++attackable;
    }
    const float wallShare = wallShareOf(state);
    const BattleState::BombButtonState& nuclear = state.bombButtons[1];
    if (nuclear.count > 0 && nuclear.ready && attackable > 0 &&
        bombWanted(1, wallShare < 0.4f && fieldBlood >= 800.0f, fieldBlood >= 4000.0f)) {
        lift(plan);
        plan.tap(nuclear.position);
        if (human()) handBackFrom(nuclear.position);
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
    if (bestCount == 0 || !bombWanted(0, wallShare < 0.5f && bestCount >= 2, bestCount >= 4)) return false;
    lift(plan);
    const double bits = std::log2(rocket.position.distance(bestPoint) / (2 * kRocketHalf) + 1.0);
    plan.drag(rocket.position, bestPoint,
              human() ? framesOf(m_skill.fittsInterceptSeconds + m_skill.fittsSecondsPerBit * bits) : kRocketDragFrames);
    if (human()) handBackFrom(bestPoint);
    return true;
}

void BattlePlayer::fight(const BattleState& state, const std::vector<GunView>& guns, int gold, TouchPlan& plan) {
    ++m_frame;
    track(state);
    if (useBombs(state, plan)) return;
    if (m_skill.guns != PlayerSkill::Guns::kKeep && m_frame >= m_gunCheckAt) {
        m_gunCheckAt = m_frame + kGunCheckFrames;
        const int wanted = m_skill.guns == PlayerSkill::Guns::kByNeed ? chooseGun(state, guns, gold)
                                                                      : gunWhenHurt(state, guns, gold);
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
