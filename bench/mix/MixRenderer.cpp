/*
 * Plays a recorded score through the real SDL mixer into a disk file and returns it as 16-bit
 * stereo samples. The mixer's own output is the clock: a post effect counts the frames mixed and
 * issues the calls that have come due, while the calling thread only waits for the done flag. Once
 * the effect is removed and the backend destroyed, the file is read back, lined up with the score
 * by its first sound, and cut or padded to the exact length asked for.
 */
#include "bench/mix/MixRenderer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/backends/sdl/SdlMixerBackend.h"

namespace {

// Ten minutes of wall time, after which the wait gives up on a mixer that has not reached the end
// of the score.
constexpr Uint32 kMostWallMilliseconds = 600000;

// The calls left out when a score is rendered without effects, which leaves the music calls alone.
bool isEffectCall(AudioCall::Kind kind) {
    using Kind = AudioCall::Kind;
    return kind == Kind::PreloadEffect || kind == Kind::SetEffectVoices || kind == Kind::SetEffectPitchSpread ||
           kind == Kind::PlayEffect || kind == Kind::StopEffect ||
           kind == Kind::PauseEffects || kind == Kind::ResumeEffects || kind == Kind::StopEffects;
}

// The score being played: advanced by the mixer's thread after each buffer.
struct Replay {
    const std::vector<AudioCall>* calls = nullptr;
    eng::AudioBackend* backend = nullptr;
    bool effects = true;
    int frameBytes = 4;
    bool floats = true;
    std::vector<std::pair<double, float>>* peaks = nullptr;
    std::uint64_t endFrame = 0;

    // The mixer's thread owns these fields while the effect is registered. The caller reads
    // firstSoundFrame only after unregistering; done is atomic because it is polled in the
    // meantime.
    std::size_t next = 0;
    std::uint64_t mixedFrames = 0;
    std::int64_t firstSoundFrame = -1;
    std::map<unsigned, unsigned> ids;  // recorded effect id -> the id this backend gave
    std::atomic<bool> done{false};

    // Float samples are not clamped, so a peak may exceed 1.0; 16-bit samples are scaled to the
    // same range, -32768 giving 1.0.
    float peakOf(const void* stream, int length) const {
        float peak = 0.0f;
        if (floats) {
            const auto* s = static_cast<const float*>(stream);
            for (int i = 0; i < length / 4; ++i) peak = std::max(peak, std::fabs(s[i]));
        } else {
            const auto* s = static_cast<const std::int16_t*>(stream);
            for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::fabs(s[i] / 32768.0f));
        }
        return peak;
    }

    void apply(const AudioCall& call) {
        using Kind = AudioCall::Kind;
        if (!effects && isEffectCall(call.kind)) return;
        eng::AudioBackend& b = *backend;
        switch (call.kind) {
            case Kind::PreloadMusic: b.preloadMusic(call.path); break;
            case Kind::PlayMusic: b.playMusic(call.path, call.flag); break;
            case Kind::StopMusic: b.stopMusic(call.flag); break;
            case Kind::PauseMusic: b.pauseMusic(); break;
            case Kind::ResumeMusic: b.resumeMusic(); break;
            case Kind::PreloadEffect: b.preloadEffect(call.path); break;
            case Kind::SetEffectVoices: b.setEffectVoices(call.path, call.voices); break;
            case Kind::SetEffectPitchSpread: b.setEffectPitchSpread(call.path, call.spread); break;
            // The backend numbers its effects itself, so the id it returns is stored under the
            // recorded one for a later StopEffect to look up.
            case Kind::PlayEffect: ids[call.id] = b.playEffect(call.path, call.flag); break;
            case Kind::StopEffect: b.stopEffect(ids[call.id]); break;
            case Kind::PauseEffects: b.pauseAllEffects(); break;
            case Kind::ResumeEffects: b.resumeAllEffects(); break;
            case Kind::StopEffects: b.stopAllEffects(); break;
        }
        // Effects that are switched off returned above and do not count as the first sound.
        // mixedFrames already includes the finished buffer, so it names the first frame this call
        // can be heard in.
        if (firstSoundFrame < 0 && (call.kind == Kind::PlayMusic || call.kind == Kind::PlayEffect)) {
            firstSoundFrame = static_cast<std::int64_t>(mixedFrames);
        }
    }

    // Runs as a post effect, on the mixer's thread with the device locked,
    // once a buffer has been mixed: the calls now due start with the next.
    static void afterBuffer(int, void* stream, int length, void* self) {
        Replay& r = *static_cast<Replay*>(self);
        // Bytes to stereo frames: a 4096-byte buffer holds 512 frames of float or 1024 of 16-bit.
        // A call is therefore late by up to one buffer.
        r.mixedFrames += static_cast<std::uint64_t>(length / r.frameBytes);
        const double now = static_cast<double>(r.mixedFrames) / MixRenderer::kRate;
        r.peaks->emplace_back(now, r.peakOf(stream, length));
        while (r.next < r.calls->size() && (*r.calls)[r.next].seconds <= now) r.apply((*r.calls)[r.next++]);
        // Mixing goes on past this point until the effect is removed; the surplus is cut off after
        // the file is read.
        if (r.mixedFrames >= r.endFrame) r.done.store(true);
    }
};

// Between the limits the product is cut toward zero: 0.5 gives 16383 and -0.5 gives -16383.
std::int16_t toSixteenBits(float sample) {
    // As SDL converts float to 16-bit for a device that wants it.
    if (sample >= 1.0f) return 32767;
    if (sample <= -1.0f) return -32768;
    return static_cast<std::int16_t>(sample * 32767.0f);
}

bool readDiskFile(const std::string& path, Uint16 format, std::vector<std::int16_t>& samples, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        error = "cannot read the disk audio file " + path;
        return false;
    }
    samples.clear();
    if (format == AUDIO_F32SYS) {
        // The division drops an incomplete sample at the end of the file.
        samples.resize(bytes.size() / sizeof(float));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float value;
            // Copied byte by byte, since the character buffer must not be read through a float
            // pointer.
            std::copy_n(bytes.data() + i * sizeof(float), sizeof(float), reinterpret_cast<char*>(&value));
            samples[i] = toSixteenBits(value);
        }
    } else if (format == AUDIO_S16SYS) {
        samples.resize(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
    } else {
        error = "the mixer opened the device in a format this check does not read";
        return false;
    }
    return true;
}

}  // namespace

bool MixRenderer::render(const std::vector<AudioCall>& calls, const Options& options, const std::string& diskFile,
                         Result& result, std::string& error) {
    std::vector<std::int16_t>& samples = result.samples;
    result.unlimitedPeaks.clear();
    // SDL reads these when the audio device is opened, so they must be set before the backend is
    // constructed. A delay of 0 lets the disk driver write without waiting between buffers, faster
    // than real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Replay replay;
    replay.calls = &calls;
    replay.effects = options.effects;
    replay.peaks = &result.unlimitedPeaks;
    // Rounded up, so that a fraction of a frame at the end is still covered; 2.5 s gives 110250
    // frames.
    replay.endFrame = static_cast<std::uint64_t>(std::ceil(options.endSeconds * kRate));
    Uint16 format = 0;
    {
        // Declared after the replay, so it is destroyed first, and in a block of its own, so it is
        // gone before the file is read.
        eng::SdlMixerBackend backend;
        if (!backend.hasDevice()) {
            error = "SDL's disk audio driver did not open";
            return false;
        }
        int rate = 0, channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != kRate || channels != 2) {
            error = "the mixer did not open 44.1 kHz stereo";
            return false;
        }
        replay.backend = &backend;
        // The stream's format is whatever the device was opened with; the replay needs it to count
        // frames and read peaks, so it is set before the effect is registered.
        replay.frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        replay.floats = format == AUDIO_F32SYS;
        if (Mix_RegisterEffect(MIX_CHANNEL_POST, &Replay::afterBuffer, nullptr, &replay) == 0) {
            error = std::string("cannot follow the mix: ") + Mix_GetError();
            return false;
        }
        // The unsigned difference stays right even if the tick counter wraps around.
        const Uint32 started = SDL_GetTicks();
        while (!replay.done.load() && SDL_GetTicks() - started < kMostWallMilliseconds) SDL_Delay(2);
        // Done before the result is checked: from here on the mixer's thread no longer touches the
        // replay, on the timeout path too.
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        if (!replay.done.load()) {
            error = "the mixer stopped before the end of the score";
            return false;
        }
    }
    std::vector<std::int16_t> written;
    if (!readDiskFile(diskFile, format, written, error)) return false;
    // The device ran a little before the score was followed; the first sound
    // of the file is the first call that made one.
    const auto first = std::find_if(written.begin(), written.end(), [](std::int16_t s) { return s != 0; });
    // If the file's first sound is at frame 5120 and its call was made at frame 4096, the first
    // 1024 frames are dropped. A silent file is dropped whole and comes back as zeros.
    const std::size_t firstFrame = static_cast<std::size_t>(first - written.begin()) / 2;
    const std::size_t shift =
        firstFrame > static_cast<std::size_t>(std::max<std::int64_t>(0, replay.firstSoundFrame))
            ? firstFrame - static_cast<std::size_t>(std::max<std::int64_t>(0, replay.firstSoundFrame))
            : 0;
    const std::size_t wanted = static_cast<std::size_t>(replay.endFrame) * 2;
    const std::size_t from = std::min(written.size(), shift * 2);
    samples.assign(written.begin() + static_cast<std::ptrdiff_t>(from),
                   written.begin() + static_cast<std::ptrdiff_t>(std::min(written.size(), from + wanted)));
    // A file that ends early is filled with silence, so a successful render has exactly endFrame
    // frames.
    samples.resize(wanted, 0);
    return true;
}
