// Recipes of the sound effects. Each is short and mixed to its use: gunfire
// is punchy and dry (it repeats every 0.18 s), explosions are long and deep,
// the interface sounds are soft and bright. A battle sound is built in
// layers, as a sound designer stacks them: a transient (the crack or clink
// the ear locks on to, most of it above 3 kHz), a body (what the thing is:
// the thump of a shot, a groan, a bell) and a tail (the room, the debris,
// the fall) that tells its size.
#include "tools/contentgen/audio/SoundBank.h"

#include <functional>
#include <map>

namespace contentgen {

namespace {

constexpr int kEffectRate = 44100;

Envelope hit(double decay, double release = 0.02) { return Envelope{0.002, decay, release}; }
Envelope swell(double attack, double decay, double release) { return Envelope{attack, decay, release}; }

Track click() {
    Track t(kEffectRate, 0.08);
    Rng rng("click");
    t.hiss(0, 0.004, 5000, hit(0.0015), 0.35, rng);
    t.tone(0, 0.05, 1800, 900, Wave::Sine, hit(0.012), 0.8);
    t.noise(0, 0.02, 6000, 3000, hit(0.004), 0.3, rng);
    return t;
}

// The gun is the battle's star: a crack that cuts through everything, the
// low punch and mid bark of the charge, then the bolt's clack and the ring
// of the street, all inside the 0.18 s before the next shot.
Track gunshot() {
    Track t(kEffectRate, 0.17);
    Rng rng("light_machine_gun");
    t.hiss(0, 0.012, 2500, hit(0.003, 0.004), 0.7, rng);
    t.tone(0, 0.09, 190, 55, Wave::Sine, hit(0.03), 0.9);
    t.bandNoise(0.001, 0.07, 1500, 700, 1.5, hit(0.016), 1.1, rng);
    t.noise(0, 0.05, 10000, 2000, hit(0.01), 0.6, rng);
    t.bandNoise(0.055, 0.02, 3600, 3600, 6.0, hit(0.004), 0.35, rng);
    t.noise(0.015, 0.15, 2800, 500, swell(0.01, 0.05, 0.03), 0.22, rng);
    return t;
}

// The two-note "ka-ching" of one coin: a clink, two bright bells with a
// metallic partial, and a glitter that rings above the gunfire.
void coin(Track& t, double start, double pitch, Rng& rng) {
    t.hiss(start, 0.006, 6000, hit(0.002), 0.4, rng);
    t.fm(start, 0.35, 1975.5 * pitch, 2.0, 1.2, hit(0.12, 0.05), 0.45);
    t.fm(start, 0.25, 1975.5 * pitch * 2.76, 1.0, 0.3, hit(0.05, 0.05), 0.12);
    t.fm(start + 0.07, 0.4, 2637.0 * pitch, 2.0, 1.0, hit(0.15, 0.05), 0.4);
    t.hiss(start + 0.07, 0.35, 7500, swell(0.01, 0.12, 0.1), 0.1, rng);
}

Track golden() {
    Track t(kEffectRate, 0.5);
    Rng rng("golden");
    coin(t, 0, 1.0, rng);
    return t;
}

// A shower of coins pouring out: many small glassy clinks (an inharmonic
// ratio, unlike the single coin's bell) over a glitter of high noise.
Track coinShower() {
    Track t(kEffectRate, 1.3);
    Rng rng("jinBiChuan");
    for (int i = 0; i < 26; ++i) {
        const double at = i == 0 ? 0 : rng.range(0, 1.0);
        t.hiss(at, 0.004, 7000, hit(0.0015), 0.15, rng);
        t.fm(at, 0.16, rng.range(2800, 5200), 3.73, 0.9, hit(0.04, 0.03), rng.range(0.18, 0.3));
    }
    t.bandNoise(0, 1.2, 6500, 5000, 4.0, swell(0.003, 0.6, 0.3), 0.25, rng);
    t.hiss(0, 1.25, 9000, swell(0.01, 0.7, 0.3), 0.06, rng);
    return t;
}

// A zombie dying, in three layers. The hit: a crack and a wet squelch with
// a gurgle of bubbles. The groan: a strained "aaargh" that climbs as it
// is struck, then sinks through "ohh" into a croaking "uhh" and a last
// breath out, its rattle and tremor those of a ruined throat. The
// collapse: the knees, then the body hitting the ground, low and heavy,
// with a scuff of grit.
Track zombieDead() {
    using Key = Track::VoiceKey;
    Track t(kEffectRate, 1.25);
    Rng rng("zombie_dead");
    t.hiss(0, 0.012, 3000, hit(0.003), 0.45, rng);
    t.bandNoise(0, 0.09, 1600, 350, 5.0, hit(0.025), 0.9, rng);
    t.tone(0, 0.08, 160, 70, Wave::Sine, hit(0.025), 0.4);
    for (const double at : {0.045, 0.08, 0.125}) {
        t.tone(at, 0.022, rng.range(450, 600), rng.range(1200, 1500), Wave::Sine, hit(0.007), 0.12);
    }
    const std::vector<Key> groan = {
        {0.00, 150, 700, 1250, 2600, 0.0},
        {0.05, 172, 760, 1300, 2650, 1.0},  // "aaa-"
        {0.18, 192, 730, 1180, 2550, 1.0},
        {0.38, 140, 570, 950, 2450, 0.85},  // "-ohh"
        {0.60, 100, 430, 800, 2350, 0.65},  // "-uhh"
        {0.76, 72, 380, 760, 2300, 0.45},
        {0.88, 56, 360, 720, 2250, 0.2, 0.4},  // croaking out
        {0.98, 52, 380, 1100, 2400, 0.22, 0.0},  // the last breath
        {1.12, 52, 380, 1300, 2500, 0.0, 0.0},
    };
    Track::VoiceStyle throat;
    throat.breath = 0.3;
    throat.roughness = 0.55;
    throat.growl = 0.45;
    throat.vibratoHz = 7;
    throat.vibratoDepth = 0.03;
    throat.tilt = 1.4;
    t.voice(0.03, groan, throat, 2.4, rng);
    for (const auto& [at, weight] : {std::pair{0.62, 0.55}, std::pair{0.78, 1.0}}) {
        t.tone(at, 0.3, 120, 45, Wave::Sine, hit(0.03 + 0.03 * weight), 0.5 * weight);
        t.lowNoise(at, 0.25, 900, 150, hit(0.05), 0.5 * weight, rng);
        t.bandNoise(at, 0.06, 420, 320, 1.2, hit(0.018), 0.45 * weight, rng);  // the slap of the body
        t.bandNoise(at + 0.005, 0.07, 2600, 2000, 2.0, hit(0.015), 0.06 * weight, rng);  // grit
    }
    return t;
}

// A bullet striking a car, a barrel or a crate, as often as the gun fires:
// the spark of the strike, the knock of what it hit, and a short metal ring
// with the whine of the ricochet flying off, gone before the next shot.
Track obstacleHit() {
    Track t(kEffectRate, 0.3);
    Rng rng("obstacle_hit");
    t.hiss(0, 0.008, 3500, hit(0.002), 0.5, rng);
    t.noise(0, 0.04, 8000, 2000, hit(0.008), 0.6, rng);
    t.bandNoise(0, 0.06, 700, 450, 2.0, hit(0.015), 0.7, rng);
    t.tone(0, 0.07, 210, 110, Wave::Sine, hit(0.02), 0.35);
    t.fm(0.004, 0.25, 2400, 1.41, 2.5, hit(0.05, 0.05), 0.3);
    t.tone(0.012, 0.22, 3400, 1700, Wave::Sine, hit(0.06), 0.2);  // ricochet whine
    return t;
}

// A rocket leaving: the pop of its ignition, the roar rising as it
// speeds away, and the burning motor's buzz under it.
Track rocketWhoosh(const std::string& seed, double length, double pitch) {
    Track t(kEffectRate, length);
    Rng rng(seed);
    t.hiss(0, 0.01, 3000, hit(0.003), 0.35, rng);
    t.lowNoise(0, 0.12, 1500, 200, hit(0.03), 0.5, rng);
    t.bandNoise(0, length, 400 * pitch, 2600 * pitch, 1.5, swell(0.05, length, length * 0.5), 0.9, rng);
    t.lowNoise(0, length, 900, 4000, swell(0.02, length * 0.6, length * 0.4), 0.5, rng);
    t.tone(0, length * 0.8, 180 * pitch, 520 * pitch, Wave::Saw, swell(0.05, length, length * 0.4), 0.12);
    return t;
}

// The bombardments that accompany a bomb from the moment it is launched: the
// battle keeps one on for 4.2 s (6.2 s for the second). Each has its own
// voice: close heavy guns, a long carpet that rolls away, or a salvo of
// whistling rockets. The first blast comes at once.
Track heavyGuns() {
    Track t(kEffectRate, 4.0);
    Rng rng("bomb0");
    for (int i = 0; i < 4; ++i) {
        const double at = i * 0.85 + (i ? rng.range(-0.1, 0.1) : 0);
        t.hiss(at, 0.03, 2000, hit(0.008), 0.5, rng);
        t.noise(at, 0.2, 9000, 2500, hit(0.04), 0.45, rng);  // the flash of the blast, gone at once
        t.tone(at, 1.1, 70, 24, Wave::Sine, swell(0.002, 0.35, 0.2), 1.0);
        t.lowNoise(at, 1.3, 2500, 70, swell(0.002, 0.4, 0.4), 1.1, rng);  // its boom rolling down
    }
    t.lowNoise(0.2, 3.8, 300, 50, swell(0.3, 2.0, 1.0), 0.45, rng);  // the ground shaking
    return t;
}

Track carpet() {
    Track t(kEffectRate, 6.0);
    Rng rng("bomb1");
    for (int i = 0; i < 7; ++i) {
        const double at = i * 0.7 + (i ? rng.range(-0.1, 0.1) : 0);
        const double near = 1.0 - 0.75 * i / 6.0;  // farther and duller as it rolls away
        t.hiss(at, 0.025, 2500, hit(0.007), 0.4 * near, rng);
        t.noise(at, 0.15, 4000 * near + 1500, 1500, hit(0.03), 0.4 * near, rng);
        t.lowNoise(at, 1.2, 4000 * near + 500, 100, swell(0.002, 0.35, 0.3), 1.1 * near, rng);
        t.tone(at, 0.8, 90 * (0.7 + 0.3 * near), 30, Wave::Sine, swell(0.002, 0.3, 0.1), near);
    }
    t.lowNoise(0.1, 5.9, 400, 60, swell(0.4, 3.0, 1.5), 0.6, rng);
    return t;
}

Track rocketSalvo() {
    Track t(kEffectRate, 4.0);
    Rng rng("bomb2");
    for (int i = 0; i < 3; ++i) {
        const double whistle = i * 1.1, blast = whistle + 0.45;
        t.tone(whistle, 0.45, 2200, 800, Wave::Sine, swell(0.002, 1.0, 0.02), 0.35, 9, 0.01);
        t.hiss(blast, 0.02, 3000, hit(0.006), 0.5, rng);
        t.noise(blast, 0.25, 9000, 2500, hit(0.035, 0.05), 0.8, rng);  // a bright crack
        t.lowNoise(blast, 0.6, 3000, 150, hit(0.12, 0.1), 0.8, rng);
        t.tone(blast, 0.35, 220, 90, Wave::Square, hit(0.08), 0.4);
        t.bandNoise(blast + 0.05, 0.6, 1800, 500, 1.5, hit(0.18, 0.2), 0.5, rng);
    }
    return t;
}

// A rocket striking home: a hard crack, a clang of the casing and the
// rattle of debris coming down, short and dry (no bombardment's rumble).
Track rocketImpact() {
    Track t(kEffectRate, 0.9);
    Rng rng("skill_2");
    t.hiss(0, 0.02, 2500, hit(0.006), 0.6, rng);
    t.noise(0, 0.12, 10000, 2500, hit(0.025), 1.0, rng);
    t.tone(0, 0.3, 150, 55, Wave::Sine, hit(0.08), 0.9);
    t.fm(0.005, 0.5, 620, 1.41, 3.5, hit(0.12, 0.1), 0.35);
    for (int i = 0; i < 10; ++i) {
        t.bandNoise(rng.range(0.12, 0.75), 0.04, rng.range(1800, 4000), 1500, 5.0, hit(0.01), rng.range(0.2, 0.45), rng);
    }
    return t;
}

// The nuclear bomb on its way: the clunk of its release, a siren rising
// with it and the air it tears.
Track nuclearLaunch() {
    Track t(kEffectRate, 1.6);
    Rng rng("sound_terminator_skill_1");
    t.hiss(0, 0.01, 2500, hit(0.003), 0.3, rng);
    t.fm(0, 0.25, 180, 1.41, 2.0, hit(0.06), 0.35);
    t.tone(0, 0.2, 110, 55, Wave::Sine, hit(0.05), 0.5);
    t.tone(0, 1.5, 300, 900, Wave::Triangle, swell(0.1, 3, 0.3), 0.35, 3, 0.03);  // siren rise
    t.tone(0, 1.5, 302, 905, Wave::Square, swell(0.1, 3, 0.3), 0.1, 3, 0.03);
    t.bandNoise(0.3, 1.3, 200, 1200, 1.2, swell(0.3, 2, 0.4), 0.7, rng);
    return t;
}

// The nuclear blast: a white flash of hiss, a sub-bass blow felt more than
// heard, then the long low roar of the fireball crackling as it climbs.
Track nuclearImpact() {
    Track t(kEffectRate, 2.6);
    Rng rng("sound_terminator_skill_2");
    t.hiss(0, 0.2, 4000, hit(0.05, 0.05), 0.5, rng);
    t.noise(0, 0.25, 10000, 5000, hit(0.06, 0.1), 0.7, rng);
    t.tone(0, 2.0, 45, 18, Wave::Sine, swell(0.004, 0.9, 0.4), 1.0);
    t.bandNoise(0.05, 2.5, 260, 90, 0.7, swell(0.25, 1.4, 0.8), 1.0, rng);
    for (int i = 0; i < 16; ++i) {
        t.bandNoise(rng.range(0.3, 2.2), 0.03, rng.range(2500, 4500), 2000, 6.0, hit(0.008), rng.range(0.15, 0.3), rng);
    }
    return t;
}

// The gunship's volley: its two cannons, one just after the other.
Track gunshipVolley() {
    Track t(kEffectRate, 0.4);
    Rng rng("boss_missile");
    for (double start : {0.0, 0.06}) {
        t.tone(start, 0.28, 900, 180, Wave::Square, hit(0.09), 0.45);
        t.tone(start, 0.28, 1350, 260, Wave::Sine, hit(0.07), 0.25);
        t.noise(start, 0.06, 7000, 1500, hit(0.015), 0.4, rng);
        t.hiss(start, 0.01, 3000, hit(0.003), 0.4, rng);
    }
    return t;
}

// The carrier's missile pair leaving their tubes: a thump and a rising roar.
Track missileLaunch() {
    Track t = rocketWhoosh("boss_bullet", 1.1, 0.6);
    Rng rng("boss_bullet_thump");
    t.tone(0, 0.25, 120, 50, Wave::Sine, hit(0.08), 0.8);
    t.noise(0, 0.1, 4000, 500, hit(0.03), 0.5, rng);
    return t;
}

// A boss's beam or shot striking the wall, repeated every tenth of a
// second while a beam burns: a short sizzling crack on a dull knock.
Track wallStruck() {
    Track t(kEffectRate, 0.22);
    Rng rng("boss_light");
    t.bandNoise(0, 0.2, 3800, 2200, 3.0, hit(0.06), 0.6, rng);
    t.tone(0, 0.18, 140, 70, Wave::Sine, hit(0.05), 0.7);
    t.fm(0, 0.15, 330, 1.5, 3.0, hit(0.04), 0.25);
    return t;
}

// Someone behind the wall crying "救命" (help!) as it is hit; the long cry
// drags out "啊" at the end. An echo off the wall follows it.
Track cryForHelp(bool drawnOut) {
    using Key = Track::VoiceKey;
    std::vector<Key> keys = {
        {0.00, 560, 300, 2300, 3000, 0.0},  // "ji-": the i after the hiss
        {0.03, 590, 300, 2300, 3000, 1.0},
        {0.13, 560, 520, 950, 2600, 1.0},   // "-iu": rounds to o, u
        {0.26, 440, 380, 800, 2500, 0.8},
        {0.31, 420, 260, 1100, 2400, 0.35},  // "m"
        {0.38, 540, 320, 2400, 3100, 1.0},   // "-ing", falling
        {0.58, 400, 320, 1700, 2600, 0.6},
    };
    if (drawnOut) {
        keys.push_back({0.66, 580, 850, 1250, 2700, 1.0});  // "啊", a wail that sinks away
        keys.push_back({1.2, 520, 850, 1250, 2700, 0.95});
        keys.push_back({1.8, 330, 800, 1200, 2600, 0.0});
    } else {
        keys.push_back({0.68, 340, 320, 1700, 2600, 0.0});
    }
    // Two people: the short cry is a child's, the long one a grown man's,
    // lower and darker.
    if (drawnOut) {
        for (Key& key : keys) {
            key.pitchHz *= 0.62;
            key.f1 *= 0.92;
            key.f2 *= 0.92;
            key.f3 *= 0.92;
        }
    }
    Track t(kEffectRate, drawnOut ? 2.1 : 1.1);
    Rng rng(drawnOut ? "rocket3" : "rocket2");
    // A frightened shout: a little hoarse and breathy, its pitch shaking
    // unevenly rather than with a singer's steady vibrato.
    Track::VoiceStyle shout;
    shout.breath = 0.3;
    shout.roughness = 0.12;
    shout.vibratoHz = 6.2;
    shout.vibratoDepth = 0.012;
    shout.tilt = 1.2;
    for (const auto& [delay, level] : {std::pair{0.04, 1.0}, std::pair{0.16, 0.3}}) {
        t.bandNoise(delay - 0.04, 0.05, 4200, 3600, 4.0, hit(0.02), 0.12 * level, rng);  // the "j" hiss
        t.voice(delay, keys, shout, 0.5 * level, rng);
    }
    return t;
}

Track victory() {
    Track t(kEffectRate, 2.4);
    const int melody[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.16;
        const double length = i == 3 ? 1.6 : 0.18;
        t.fm(start, length, noteHz(melody[i]), 1.0, 2.2, swell(0.01, i == 3 ? 0.9 : 0.3, 0.1), 0.4);
        t.tone(start, length, noteHz(melody[i] + 12), noteHz(melody[i] + 12), Wave::Saw, swell(0.01, 0.4, 0.1), 0.08);
    }
    for (int note : {60, 64, 67}) t.fm(0.48, 1.8, noteHz(note - 12), 1.0, 1.2, swell(0.02, 1.2, 0.4), 0.2);
    return t;
}

Track defeat() {
    Track t(kEffectRate, 2.4);
    const int melody[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double length = i == 3 ? 1.3 : 0.45;
        // A muted horn, unlike the groan of a dying zombie.
        t.fm(i * 0.42, length, noteHz(melody[i]), 1.0, 2.5, swell(0.004, 1.0, 0.15), 0.35);
        t.tone(i * 0.42, length, noteHz(melody[i] - 12), noteHz(melody[i] - 12) * (i == 3 ? 0.94 : 1.0), Wave::Triangle,
               swell(0.004, 1.0, 0.15), 0.3, 5, i == 3 ? 0.02 : 0.0);
    }
    return t;
}

Track rollPage() {
    Track t(kEffectRate, 0.32);
    Rng rng("roll_page");
    t.hiss(0, 0.012, 3000, hit(0.003), 0.5, rng);  // the flick of the page's edge
    t.bandNoise(0, 0.3, 1500, 5000, 1.2, swell(0.05, 0.12, 0.1), 0.9, rng);
    return t;
}

Track guardFull() {
    Track t(kEffectRate, 0.8);
    t.fm(0, 0.5, noteHz(84), 3.5, 1.6, hit(0.18, 0.1), 0.45);
    t.fm(0.12, 0.65, noteHz(91), 3.5, 1.6, hit(0.22, 0.1), 0.45);
    return t;
}

Track timeCount() {
    Track t(kEffectRate, 0.12);
    Rng rng("time_count");
    t.hiss(0, 0.004, 6000, hit(0.0015), 0.3, rng);
    t.fm(0, 0.1, 1100, 1.7, 1.5, hit(0.02), 0.6);
    t.noise(0, 0.015, 7000, 4000, hit(0.004), 0.3, rng);
    return t;
}

const std::map<std::string, std::function<Track()>>& recipes() {
    static const std::map<std::string, std::function<Track()>> table = {
        {"sound/click.mp3", click},
        {"sound/light_machine_gun.mp3", gunshot},
        {"sound/golden.mp3", golden},
        {"sound/jinBiChuan.mp3", coinShower},
        {"sound/zombie_dead.mp3", zombieDead},
        {"sound/obstacle_hit.mp3", obstacleHit},
        {"sound/rocket2.mp3", [] { return cryForHelp(false); }},
        {"sound/rocket3.mp3", [] { return cryForHelp(true); }},
        {"sound/boss_missile.mp3", gunshipVolley},
        {"sound/sound_hells_messager_skill_1.mp3", [] { return rocketWhoosh("skill_1", 0.6, 1.2); }},
        {"sound/bomb0.mp3", heavyGuns},
        {"sound/bomb1.mp3", carpet},
        {"sound/bomb2.mp3", rocketSalvo},
        {"sound/sound_hells_messager_skill_2.mp3", rocketImpact},
        {"sound/sound_terminator_skill_1.mp3", nuclearLaunch},
        {"sound/sound_terminator_skill_2.mp3", nuclearImpact},
        {"sound/boss_bullet.mp3", missileLaunch},
        {"sound/boss_light.mp3", wallStruck},
        {"sound/victor.mp3", victory},
        {"sound/fail.mp3", defeat},
        {"sound/roll_page.mp3", rollPage},
        {"sound/guard_full.mp3", guardFull},
        {"sound/time_count.mp3", timeCount},
    };
    return table;
}

}  // namespace

std::optional<Track> synthesizeEffect(const std::string& file) {
    auto recipe = recipes().find(file);
    if (recipe == recipes().end()) return std::nullopt;
    return recipe->second();
}

}  // namespace contentgen
