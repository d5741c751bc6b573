#include "game/battle/sprites/BlastEffects.h"

#include <cmath>
#include <cstdint>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/Glow.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace blast {

namespace {

// How each bomb's blast is lit: a bloom over the fireball's heart (points
// above the ground) that swells and fades, a ring along the ground (seen
// slanting, so flattened) racing out, smoke left round the ground point.
struct Look {
    float heartHeight;
    float bloomFrom, bloomTo, bloomSeconds;
    float ringFrom, ringTo, ringSeconds;
    int smokePuffs;
    float smokeSpread, smokeScale, smokeSeconds;
};
const Look kLooks[Bomb::kCount] = {
    {45.0f, 0.8f, 2.2f, 0.4f, 0.3f, 2.8f, 0.4f, 6, 60.0f, 2.0f, 1.2f},
    {70.0f, 1.5f, 5.5f, 0.9f, 0.0f, 0.0f, 0.0f, 16, 170.0f, 3.6f, 1.6f},
};
constexpr float kRingSquash = 0.55f;
constexpr float kBloomFadeFrom = 0.3f;
constexpr float kRingFadeFrom = 0.3f;
constexpr std::uint8_t kBloomOpacity = 210;
constexpr std::uint8_t kRingOpacity = 255;
// The nuclear bomb's wave: a ring from the ground point whose bright band
// (0.82 of the 128-point picture's radius) passes every corner of the
// 800 x 480 field two thirds of the way through, still bright.
constexpr float kWaveRingFrom = 0.6f;
constexpr float kWaveRingTo = 14.0f;
constexpr float kWaveRingSeconds = 0.7f;
constexpr float kWaveRingSquash = 0.75f;
constexpr float kWaveRingFadeFrom = 0.6f;
// The nuclear flash: a few frames of white light over everything, then down.
const eng::Color4B kFlashColor{255, 248, 230, 200};
constexpr float kFlashHold = 0.06f;
constexpr float kFlashFade = 0.35f;
// A fireball: the rocket's explosion frames, a little quicker, its ground
// point a little under its middle as the rocket's is.
constexpr int kFireballFrames = 8;
constexpr float kFireballFrameDelay = 0.08f;
const eng::Vec2 kFireballAnchor{0.5f, 2.0f / 43.0f};
// A rocket's trail: small puffs that swell, drift up a little and thin out.
constexpr float kTrailFromScale = 0.5f;
constexpr float kTrailToScale = 1.4f;
constexpr float kTrailSeconds = 0.6f;
constexpr float kTrailDrift = 10.0f;
constexpr std::uint8_t kTrailOpacity = 210;
// Smoke puffs spread round the ground point along a flattened circle.
constexpr float kSmokeRise = 30.0f;
constexpr int kSmokeTurn = 137;

eng::Sprite* place(eng::Node* field, eng::Sprite* sprite, const eng::Vec2& at, int z) {
    sprite->setPosition(at);
    field->addChild(sprite, z);
    return sprite;
}

// Grows from `from` to `to` times in `seconds` (`squash` times as tall as
// wide), fading out from `fadeFrom` of the time on, then goes.
void swellAndFade(eng::Sprite* sprite, float from, float to, float seconds, float squash, float fadeFrom) {
    sprite->setScaleX(from);
    sprite->setScaleY(from * squash);
    sprite->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(seconds, to, to * squash),
                           eng::Sequence::create(eng::DelayTime::create(seconds * fadeFrom),
                                                 eng::FadeOut::create(seconds * (1.0f - fadeFrom)))),
        RemoveSelf::create(true)));
}

void ring(eng::Node* field, const eng::Vec2& ground, int z, float from, float to, float seconds, float squash,
          float fadeFrom) {
    eng::Sprite* light = place(field, glow::create(Res::png_guns::s_glow_ring, kRingOpacity), ground, z);
    swellAndFade(light, from, to, seconds, squash, fadeFrom);
}

void smoke(eng::Node* field, const eng::Vec2& ground, int z, const Look& look) {
    for (int i = 0; i < look.smokePuffs; ++i) {
        const float turn = static_cast<float>((i * kSmokeTurn) % 360) * Utils::kRadiansPerDegree;
        const float reach = look.smokeSpread * (0.4f + 0.6f * static_cast<float>(i % 3) / 2.0f);
        const eng::Vec2 at = ground + eng::Vec2{std::cos(turn) * reach, std::sin(turn) * reach * kRingSquash};
        eng::Sprite* puff = place(field, Utils::frameSprite(Res::png_guns::s_smoke_puff), at, z);
        puff->setScale(look.smokeScale * 0.5f);
        puff->setOpacity(0);
        const float seconds = look.smokeSeconds * (0.8f + 0.1f * static_cast<float>(i % 4));
        puff->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(seconds, look.smokeScale),
                               eng::MoveBy::create(seconds, {0.0f, kSmokeRise}),
                               eng::Sequence::create(eng::FadeTo::create(seconds * 0.25f, 230),
                                                     eng::FadeOut::create(seconds * 0.75f))),
            RemoveSelf::create(true)));
    }
}

}  // namespace

void landed(eng::Node* field, const eng::Vec2& ground, int bombType, int z) {
    if (field == nullptr || bombType < 0 || bombType >= Bomb::kCount) return;
    const Look& look = kLooks[bombType];
    smoke(field, ground, z - 1, look);
    // Under the explosion, so the fireball's own colours stay on top of it.
    eng::Sprite* bloom =
        place(field, glow::create(Res::png_guns::s_glow_disc, kBloomOpacity), ground + eng::Vec2{0.0f, look.heartHeight}, z - 1);
    swellAndFade(bloom, look.bloomFrom, look.bloomTo, look.bloomSeconds, 1.0f, kBloomFadeFrom);
    if (look.ringSeconds > 0.0f) {
        ring(field, ground, z + 1, look.ringFrom, look.ringTo, look.ringSeconds, kRingSquash, kRingFadeFrom);
    }
    if (bombType != Bomb::kNuclear) return;
    eng::ColorLayer* flash = eng::ColorLayer::create(kFlashColor);
    flash->setBlendMode(eng::BlendMode::Additive);
    flash->setPosition(field->convertToNodeSpace({0.0f, 0.0f}));
    field->addChild(flash, z + 2);
    flash->runAction(eng::Sequence::create(eng::DelayTime::create(kFlashHold), eng::FadeOut::create(kFlashFade),
                                           RemoveSelf::create(true)));
}

void shockWave(eng::Node* field, const eng::Vec2& ground, int z) {
    if (field != nullptr) {
        ring(field, ground, z + 1, kWaveRingFrom, kWaveRingTo, kWaveRingSeconds, kWaveRingSquash, kWaveRingFadeFrom);
    }
}

void fireball(eng::Node* field, const eng::Vec2& at, int z) {
    if (field == nullptr) return;
    eng::Sprite* burst = place(field, Utils::frameSprite(Res::png_bomb_01::s_bomb_01_explode_00), at, z);
    burst->setAnchorPoint(kFireballAnchor);
    eng::Animation* burning =
        Utils::createAnimByFrame(Res::png_bomb_01::s_bomb_01_explode_0x, kFireballFrameDelay, kFireballFrames, 0);
    burst->runAction(
        eng::Sequence::create(burning != nullptr ? eng::Animate::create(burning) : nullptr, RemoveSelf::create(true)));
    landed(field, at, Bomb::kRocket, z);
}

void trailPuff(eng::Node* field, const eng::Vec2& at, int z) {
    if (field == nullptr) return;
    eng::Sprite* puff = place(field, Utils::frameSprite(Res::png_guns::s_smoke_puff), at, z - 1);
    puff->setScale(kTrailFromScale);
    puff->setOpacity(kTrailOpacity);
    puff->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(kTrailSeconds, kTrailToScale),
                           eng::MoveBy::create(kTrailSeconds, {0.0f, kTrailDrift}), eng::FadeOut::create(kTrailSeconds)),
        RemoveSelf::create(true)));
}

}  // namespace blast
