// The battle's sound mix as a player hears it: a heavy battle is played
// headless with its audio calls recorded at their virtual times, then the
// recording is played through the game's SDL_mixer backend into SDL's disk
// audio driver (44.1 kHz stereo, converted to 16-bit as a sound card gets
// it), once whole and once with the music alone. For the busiest 60 s of
// each battle (the stretch in which the game started the most effects) it
// prints the mix's peak, its RMS, the samples at full scale, and the music's
// share of the mix's RMS. Not a Google Benchmark program: two battles, one
// table.
//
//   build/bench/sound_mix_bench [--keep DIR]
//
// --keep writes each mix as a WAV file into DIR, to listen to or to look at
// (sox FILE.wav -n spectrogram). Exit code 0 when both stretches have no
// sample at full scale and peak at or below -1 dBFS, 1 when not, 2 on a bad
// argument or when a battle or the mixer cannot run.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/mix/BattleRecording.h"
#include "bench/mix/MixFigures.h"
#include "bench/mix/MixRenderer.h"

#include "engine/audio/SoftLimiter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 3;
constexpr std::uint64_t kSeed = 1;
constexpr double kMostLevelSeconds = 600.0;
constexpr double kEndlessSeconds = 180.0;
constexpr double kStretchSeconds = 60.0;
constexpr double kCeilingDb = -1.0;

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const fs::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 2, 2);  // stereo
    putLittleEndian(out, MixRenderer::kRate, 4);
    putLittleEndian(out, MixRenderer::kRate * 4, 4);
    putLittleEndian(out, 4, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, dataBytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
    return out.good();
}

struct Battle {
    std::string name;
    Recording recording;
};

// Mixes one battle twice and prints its line; false when it misses the goal.
bool measure(const Battle& battle, const fs::path& scratch, const std::string& keep, bool& ran) {
    std::string error;
    MixRenderer::Result mix, music;
    const MixRenderer::Options whole{true, battle.recording.end};
    const MixRenderer::Options musicAlone{false, battle.recording.end};
    if (!MixRenderer::render(battle.recording.calls, whole, (scratch / "mix.raw").string(), mix, error) ||
        !MixRenderer::render(battle.recording.calls, musicAlone, (scratch / "music.raw").string(), music, error)) {
        std::fprintf(stderr, "sound_mix_bench: %s: %s\n", battle.name.c_str(), error.c_str());
        ran = false;
        return false;
    }
    const double from = busiestStretch(battle.recording.calls, battle.recording.battleStart, battle.recording.end,
                                       kStretchSeconds);
    const double to = from + kStretchSeconds;
    const MixFigures all = MixFigures::of(mix.samples, battle.recording.battleStart, battle.recording.end);
    const MixFigures busiest = MixFigures::of(mix.samples, from, to);
    const MixFigures musicOnly = MixFigures::of(music.samples, from, to);
    // How hard the limiter worked: the loudest the sum got before it, and
    // the share of the stretch's buffers in which it turned the sound down.
    float unlimited = 0.0f;
    int buffers = 0, limited = 0;
    for (const auto& [seconds, peak] : mix.unlimitedPeaks) {
        if (seconds <= from || seconds > to) continue;
        unlimited = std::max(unlimited, peak);
        ++buffers;
        limited += peak > eng::SoftLimiter::kKnee;
    }
    const double musicShare = 100.0 * std::pow(10.0, (musicOnly.rmsDb - busiest.rmsDb) / 20.0);
    const auto started = std::count_if(battle.recording.calls.begin(), battle.recording.calls.end(), [&](const AudioCall& c) {
        return c.kind == AudioCall::Kind::PlayEffect && c.seconds >= from && c.seconds < to;
    });
    std::printf("%-9s %4.0f-%-4.0f %7ld %7.2f %7.2f %7zu %7.2f %7.0f %% %9.2f %7.1f %% | %7.2f %8zu\n",
                battle.name.c_str(), from, to, static_cast<long>(started), busiest.peakDb, busiest.rmsDb, busiest.clipped, musicOnly.rmsDb, musicShare,
                20.0 * std::log10(std::max(1e-10f, unlimited)), 100.0 * limited / std::max(1, buffers), all.peakDb,
                all.clipped);
    if (!keep.empty()) {
        writeWav(fs::path(keep) / (battle.name + ".wav"), mix.samples);
        writeWav(fs::path(keep) / (battle.name + "-music.wav"), music.samples);
    }
    return busiest.clipped == 0 && busiest.peakDb <= kCeilingDb;
}

}  // namespace

int main(int argc, char** argv) {
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--keep" && i + 1 < argc) {
            keep = argv[++i];
            std::error_code made;
            fs::create_directories(keep, made);
            if (made) {
                std::fprintf(stderr, "sound_mix_bench: cannot make the folder %s\n", keep.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: sound_mix_bench [--keep DIR]\n");
            return 2;
        }
    }
    char pattern[] = "/tmp/lastwall-mix-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::fprintf(stderr, "sound_mix_bench: cannot make a temporary folder\n");
        return 2;
    }
    const fs::path scratch = pattern;
    std::vector<Battle> battles(2);
    battles[0].name = "level-3";
    battles[1].name = "endless";
    std::string error;
    if (!BattleRecording::level(LASTWALL_CONTENT_DIR, kLevel, kSeed, kMostLevelSeconds, battles[0].recording, error) ||
        !BattleRecording::endless(LASTWALL_CONTENT_DIR, kEndlessSeconds, battles[1].recording, error)) {
        std::fprintf(stderr, "sound_mix_bench: %s\n", error.c_str());
        fs::remove_all(scratch);
        return 2;
    }
    // Per battle, over its busiest 60 s: the effects started, the mix's
    // peak and RMS (dBFS), its samples at full scale, the music's RMS alone
    // and its share of the mix's RMS, the sum's peak before the limiter and
    // the share of the time the limiter turned it down; then the peak and
    // full-scale samples over the whole battle.
    std::printf("%-9s %9s %7s %7s %7s %7s %7s %9s %9s %9s | %7s %8s\n", "battle", "busiest s", "effects", "peak",
                "rms", "clipped", "music", "music/rms", "unlimited", "limited", "all pk", "all clip");
    bool ran = true;
    bool met = true;
    for (const Battle& battle : battles) met = measure(battle, scratch, keep, ran) && met;
    fs::remove_all(scratch);
    if (!ran) return 2;
    std::printf("goal (busiest 60 s: 0 clipped, peak <= %.0f dBFS): %s\n", kCeilingDb, met ? "met" : "missed");
    return met ? 0 : 1;
}
