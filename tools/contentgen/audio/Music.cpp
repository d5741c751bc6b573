// The two music loops, written as a tiny sequencer: a chord progression, and
// per instrument a rule that turns each bar of it into notes. The loops wrap
// their tails onto their starts so that they repeat without a seam. They are
// stereo: the bass, the kick and the tune in the middle, the chords spread
// across, the hi-hat and the bells off to the sides.
#include "tools/contentgen/audio/SoundBank.h"

#include <array>
#include <utility>
#include <vector>

namespace contentgen {

namespace {

constexpr int kMusicRate = 44100;

struct Chord {
    int root;                   // MIDI note of the bass
    std::array<int, 3> tones;   // MIDI notes of the triad, middle register
};

class Score {
public:
    Score(double bpm, int beatsPerBar, int bars) : m_beat(60.0 / bpm), m_beatsPerBar(beatsPerBar), m_bars(bars),
        m_track(kMusicRate, m_beat * beatsPerBar * bars, 2) {}
    double time(int bar, double beat) const { return (bar * m_beatsPerBar + beat) * m_beat; }
    double beats(double count) const { return count * m_beat; }
    int bars() const { return m_bars; }
    Track& track() { return m_track; }
    Track finish() {
        m_track.wrapTail();
        return m_track;
    }

private:
    double m_beat;
    int m_beatsPerBar;
    int m_bars;
    Track m_track;
};

// Calm: A minor, slow, a warm pad under a bell arpeggio and a soft tune.
Track menuTheme() {
    const std::array<Chord, 4> progression = {Chord{45, {57, 60, 64}}, Chord{41, {57, 60, 65}},
                                              Chord{48, {55, 60, 64}}, Chord{43, {55, 59, 62}}};
    // The tune, one note per half bar (0 = rest), over 16 bars.
    const int tune[32] = {76, 74, 72, 0, 72, 69, 72, 0, 67, 72, 76, 0, 74, 71, 67, 0,
                          76, 77, 76, 72, 72, 74, 72, 69, 67, 69, 72, 76, 74, 0, 71, 0};
    Score score(84, 4, 16);
    Track& t = score.track();
    for (int bar = 0; bar < score.bars(); ++bar) {
        const Chord& chord = progression[(bar / 2) % 4];
        for (std::size_t k = 0; k < chord.tones.size(); ++k) {
            const int tone = chord.tones[k];
            t.setPan(0.8 * (static_cast<double>(k) - 1));
            // Each bar's pad swells in under the last one's tail, so that the
            // harmony never thins out, at a bar line or at the loop's seam.
            t.tone(score.time(bar, 0), score.beats(4.8), noteHz(tone), noteHz(tone), Wave::Triangle,
                   Envelope{0.3, 6, 0.8}, 0.07);
            t.tone(score.time(bar, 0), score.beats(4.8), noteHz(tone) * 1.003, noteHz(tone) * 1.003, Wave::Saw,
                   Envelope{0.4, 6, 0.8}, 0.015);
        }
        // A held bass: each note sounds until the next one starts.
        t.setPan(0);
        t.tone(score.time(bar, 0), score.beats(2.1), noteHz(chord.root), noteHz(chord.root), Wave::Sine,
               Envelope{0.04, 4, 0.15}, 0.24);
        t.tone(score.time(bar, 2), score.beats(2.1), noteHz(chord.root + 7), noteHz(chord.root + 7), Wave::Sine,
               Envelope{0.04, 4, 0.15}, 0.2);
        const int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int step = 0; step < 8; ++step) {
            const int note = chord.tones[arpeggio[step]] + 12;
            t.setPan(step % 2 ? 0.65 : -0.65);
            t.fm(score.time(bar, step * 0.5), score.beats(1.5), noteHz(note), 3.5, 1.1, Envelope{0.005, 0.35, 0.1},
                 0.07);
        }
        t.setPan(0);
        for (int half = 0; half < 2; ++half) {
            const int note = tune[bar * 2 + half];
            if (bar >= 4 && note) {
                t.tone(score.time(bar, half * 2), score.beats(1.9), noteHz(note), noteHz(note), Wave::Triangle,
                       Envelope{0.04, 1.4, 0.3}, 0.16, 5, 0.004);
            }
        }
    }
    return score.finish();
}

// Tense: D minor, fast, drums, a pulsing bass, stabs, a riff that the
// player can hum and a rising line.
Track battleTheme() {
    const std::array<Chord, 4> progression = {Chord{38, {62, 65, 69}}, Chord{34, {62, 65, 70}},
                                              Chord{36, {60, 64, 67}}, Chord{33, {61, 64, 69}}};
    // The riff, in eighths over the four chords (0 = rest): it climbs the
    // chord, falls back by step, and the A major bar's C sharp pulls it home.
    const int riff[4][8] = {{74, 0, 77, 0, 81, 79, 77, 74}, {74, 0, 77, 0, 82, 81, 77, 0},
                            {76, 0, 79, 0, 84, 82, 79, 76}, {73, 0, 76, 0, 81, 0, 79, 76}};
    Score score(140, 4, 32);
    Track& t = score.track();
    Rng rng("music_gaming");
    for (int bar = 0; bar < score.bars(); ++bar) {
        const Chord& chord = progression[bar % 4];
        const bool full = bar >= 4;
        t.setPan(0);
        for (double beat : {0.0, 1.5, 2.0}) {
            t.tone(score.time(bar, beat), 0.22, 130, 42, Wave::Sine, Envelope{0.002, 0.08, 0.03}, 0.7);
        }
        // The snare, and on the loop's last beat a roll of sixteenths that
        // leads back into its first bar.
        std::vector<std::pair<double, double>> snares = {{1.0, 1.0}, {3.0, 1.0}};
        if (bar == score.bars() - 1) {
            for (double beat : {3.25, 3.5, 3.75}) snares.emplace_back(beat, 0.5 + (beat - 3.0));
            // A cymbal swelling backwards into the first downbeat.
            t.hiss(score.time(bar, 3.0), score.beats(1.0), 4000, Envelope{score.beats(1.0), 10, 0.001}, 0.6, rng);
        }
        for (const auto& [beat, level] : snares) {
            t.noise(score.time(bar, beat), 0.18, 7000, 1800, Envelope{0.002, 0.05, 0.03}, 0.45 * level, rng);
            t.hiss(score.time(bar, beat), 0.12, 5000, Envelope{0.001, 0.04, 0.03}, 0.25 * level, rng);
            t.tone(score.time(bar, beat), 0.1, 220, 160, Wave::Triangle, Envelope{0.002, 0.04, 0.02}, 0.2 * level);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            t.setPan(0.55);
            t.hiss(score.time(bar, eighth * 0.5), 0.05, 7500, Envelope{0.001, 0.012, 0.01}, eighth % 2 ? 0.14 : 0.22,
                   rng);
            t.setPan(0);
            const int bassNote = chord.root + (eighth == 7 ? 12 : 0);
            t.tone(score.time(bar, eighth * 0.5), score.beats(0.55), noteHz(bassNote), noteHz(bassNote), Wave::Saw,
                   Envelope{0.004, 0.12, 0.03}, 0.2);
        }
        // A low string pad holds the chord under the pulse, so that the
        // staccato never leaves a hole.
        for (std::size_t k = 0; k < chord.tones.size(); ++k) {
            const int tone = chord.tones[k];
            t.setPan(0.85 * (static_cast<double>(k) - 1));
            t.tone(score.time(bar, 0), score.beats(4.5), noteHz(tone - 12), noteHz(tone - 12), Wave::Saw,
                   Envelope{0.15, 8, 0.4}, 0.025);
        }
        if (full) {
            for (double beat : {0.0, 0.75, 2.5}) {
                for (std::size_t k = 0; k < chord.tones.size(); ++k) {
                    const int tone = chord.tones[k];
                    t.setPan(0.5 * (static_cast<double>(k) - 1) - 0.2);
                    t.tone(score.time(bar, beat), score.beats(0.3), noteHz(tone), noteHz(tone), Wave::Square,
                           Envelope{0.003, 0.08, 0.03}, 0.035);
                }
            }
        }
        if ((bar >= 8 && bar < 16) || bar >= 24) {
            t.setPan(-0.15);
            for (int eighth = 0; eighth < 8; ++eighth) {
                const int note = riff[bar % 4][eighth];
                if (note == 0) continue;
                // A note before a rest is held into it.
                const bool held = eighth + 1 < 8 && riff[bar % 4][eighth + 1] == 0;
                t.fm(score.time(bar, eighth * 0.5), score.beats(held ? 0.9 : 0.45), noteHz(note), 1.0, 1.4,
                     Envelope{0.006, 0.25, 0.05}, 0.12);
                t.tone(score.time(bar, eighth * 0.5), score.beats(held ? 0.9 : 0.45), noteHz(note) * 1.004,
                       noteHz(note) * 1.004, Wave::Square, Envelope{0.006, 0.2, 0.05}, 0.03, 5.5, 0.004);
            }
        }
        if (bar >= 16) {
            // The second half climbs: a held line that rises every four bars.
            const int line = chord.tones[2] + 12 + ((bar - 16) / 4) % 2;
            t.setPan(0.2);
            t.fm(score.time(bar, 0), score.beats(3.9), noteHz(line), 1.0, 1.8, Envelope{0.15, 3, 0.3}, 0.09);
        }
        if (bar % 8 == 0) {
            t.setPan(0);
            t.fm(score.time(bar, 0), score.beats(2), noteHz(chord.root + 12), 1.0, 3.0, Envelope{0.01, 0.6, 0.2}, 0.25);
        }
    }
    return score.finish();
}

}  // namespace

std::optional<Track> synthesizeMusic(const std::string& file) {
    if (file == "music/music_menu.mp3") return menuTheme();
    if (file == "music/music_gaming.mp3") return battleTheme();
    return std::nullopt;
}

}  // namespace contentgen
