/*
 * Plays music and sound effects through SDL_mixer, loading each file on first use and keeping it
 * for later plays. Without a sound device m_hasDevice stays false and the playing calls do
 * nothing. An effect goes from its cached chunk through an optional change of speed and the voice
 * limit to a free channel, whose slot in m_channelEffect and m_channelPath then says what it
 * plays. The finished mix passes through a limiter on the mixer's thread, so the destructor
 * unhooks that and halts all sound before freeing any data.
 */
#include "engine/backends/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace eng {

namespace {

// The cached data of a content file, loaded on first use; null when it cannot load.
template <class Resource, class Loader>
Resource* findOrLoad(std::map<std::string, Resource*>& cache, const std::string& path, Loader load) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Resource* loaded = load(FileUtils::instance().fullPath(path).c_str());
    // Only successes are cached, so a file that failed is tried again on the next request.
    if (loaded) cache[path] = loaded;
    return loaded;
}

// The last step of the mix, on the mixer's thread.
void limitMasterOutput(void* self, Uint8* stream, int length) {
    auto* limiter = static_cast<SoftLimiter*>(self);
    // A stereo frame is 2 floats, or 8 bytes, so 8192 bytes are 1024 frames.
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(limiter->channels());
    limiter->process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / frameBytes);
}

}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); playing silently", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) {
        log("audio: cannot open the sound device (%s); playing silently", Mix_GetError());
        // Undoes what was started so far, since the destructor does nothing without a device.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_hasDevice = true;
    Mix_AllocateChannels(kChannels);
    m_channelEffect.assign(kChannels, 0);
    m_channelPath.assign(kChannels, std::string());
    int rate = kRate, channels = 2;
    Uint16 format = AUDIO_F32SYS;
    // The device may have settled on another rate or channel count, and the limiter needs the real
    // ones.
    Mix_QuerySpec(&rate, &format, &channels);
    // The limiter reads floats; SDL converts for a device that wants
    // another format, so the mixer keeps the one it asked for (a device may
    // change only the rate and the channels).
    if (format == AUDIO_F32SYS && channels > 0) {
        m_limiter = std::make_unique<SoftLimiter>(rate, channels);
        Mix_SetPostMix(&limitMasterOutput, m_limiter.get());
    }
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!m_hasDevice) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
    // These chunks only point into resampled.samples, which must live until they are freed.
    for (auto& [key, resampled] : m_resampled) Mix_FreeChunk(resampled.chunk);
    for (auto& [path, music] : m_music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* SdlMixerBackend::music(const std::string& path) {
    Mix_Music* track = findOrLoad(m_music, path, [](const char* file) { return Mix_LoadMUS(file); });
    if (!track) reportUnloadable(path);
    return track;
}

Mix_Chunk* SdlMixerBackend::chunk(const std::string& path) {
    Mix_Chunk* sound = findOrLoad(m_chunks, path, [](const char* file) { return Mix_LoadWAV(file); });
    if (!sound) reportUnloadable(path);
    return sound;
}

// Gives the sound itself at normal speed or when it cannot be resampled, otherwise a copy kept for
// this path and speed. Higher speeds give fewer frames, and so a shorter, higher sound.
Mix_Chunk* SdlMixerBackend::atSpeed(const std::string& path, Mix_Chunk* sound, double speed) {
    if (speed == 1.0) return sound;
    Resampled& resampled = m_resampled[{path, speed}];
    if (resampled.chunk) return resampled.chunk;
    // The mixer's chunks hold its own format, 32-bit float frames, read here
    // at `speed` frames a frame (linear between two).
    int rate = kRate, channels = 2;
    Uint16 format = AUDIO_F32SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_F32SYS || channels < 1) return sound;
    const auto width = static_cast<std::size_t>(channels);
    const float* from = reinterpret_cast<const float*>(sound->abuf);
    const std::size_t frames = sound->alen / sizeof(float) / width;
    if (frames < 2) return sound;
    // Counting from frames - 1 keeps each read before the last frame. With 7 frames at speed 1.5,
    // 6 / 1.5 gives 4 frames, read at 0, 1.5, 3 and 4.5; the one at 1.5 is half of frame 1 and
    // half of frame 2.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames - 1) / speed);
    resampled.samples.resize(outFrames * width);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * speed;
        const auto before = static_cast<std::size_t>(at);
        const auto after = std::min(before + 1, frames - 1);
        const auto part = static_cast<float>(at - static_cast<double>(before));
        for (std::size_t c = 0; c < width; ++c) {
            resampled.samples[i * width + c] = from[before * width + c] * (1 - part) + from[after * width + c] * part;
        }
    }
    // The mixer uses these bytes in place, so the samples must not be resized or freed while the
    // chunk is in use.
    resampled.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(resampled.samples.data()),
                                        static_cast<Uint32>(resampled.samples.size() * sizeof(float)));
    if (!resampled.chunk) return sound;
    // A chunk made from raw data starts at full volume, so the original's is carried over.
    resampled.chunk->volume = sound->volume;
    return resampled.chunk;
}

void SdlMixerBackend::reportUnloadable(const std::string& path) {
    // insert() reports true only for a new path, so a file that keeps failing is logged once.
    if (m_unloadable.insert(path).second) log("audio: cannot load %s: %s", path.c_str(), Mix_GetError());
}

void SdlMixerBackend::preloadMusic(const std::string& path) {
    if (m_hasDevice) music(path);
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    if (!m_hasDevice) return;
    Mix_Music* track = music(path);
    if (!track) return;
    // For music, 1 means play once and -1 repeat without end.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    m_currentMusic = path;
}

void SdlMixerBackend::stopMusic(bool releaseData) {
    if (!m_hasDevice) return;
    Mix_HaltMusic();
    // The name is kept when the data is, so a later stop can still release it. Freed music must
    // also leave the cache, or the next play would use a dead pointer.
    if (releaseData && !m_currentMusic.empty()) {
        Mix_FreeMusic(m_music[m_currentMusic]);
        m_music.erase(m_currentMusic);
        m_currentMusic.clear();
    }
}

void SdlMixerBackend::pauseMusic() {
    if (m_hasDevice) Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic() {
    if (m_hasDevice) Mix_ResumeMusic();
}

bool SdlMixerBackend::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing, so that is ruled out separately.
    return m_hasDevice && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerBackend::preloadEffect(const std::string& path) {
    if (m_hasDevice) chunk(path);
}

void SdlMixerBackend::setEffectVoices(const std::string& path, int voices) { m_voices.setLimit(path, voices); }

void SdlMixerBackend::setEffectPitchSpread(const std::string& path, double spread) { m_pitch.setSpread(path, spread); }

unsigned SdlMixerBackend::playEffect(const std::string& path, bool loop) {
    if (!m_hasDevice) return 0;
    Mix_Chunk* sound = chunk(path);
    if (!sound) return 0;
    sound = atSpeed(path, sound, m_pitch.nextSpeed(path));
    // The instances of this effect still sounding, oldest (lowest id) first.
    std::vector<unsigned> sounding;
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto at = static_cast<std::size_t>(channel);
        // A slot keeps its id after the sound ends by itself, so the channel must be asked too.
        if (m_channelPath[at] == path && m_channelEffect[at] != 0 && Mix_Playing(channel)) {
            sounding.push_back(m_channelEffect[at]);
        }
    }
    // Ids rise with each start but channels are reused in any order, so sorting restores the order
    // of age.
    std::sort(sounding.begin(), sounding.end());
    // Done before the new sound starts, so that it can take a channel freed here.
    for (unsigned id : m_voices.toStop(path, sounding)) stopEffect(id);
    // For channels the number counts repeats: 0 plays once, unlike the 1 used for music.
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    // Every channel busy: the effect is dropped, as a phone's sound pool does.
    if (channel < 0 || channel >= kChannels) return 0;
    // Raised before use, so the first id is 1 and 0 can mean that nothing was played.
    m_channelEffect[static_cast<std::size_t>(channel)] = ++m_lastEffectId;
    m_channelPath[static_cast<std::size_t>(channel)] = path;
    return m_lastEffectId;
}

void SdlMixerBackend::stopEffect(unsigned id) {
    // 0 marks an unused slot, so searching for it would find a channel that has no effect.
    if (!m_hasDevice || id == 0) return;
    auto it = std::find(m_channelEffect.begin(), m_channelEffect.end(), id);
    // The id is gone once its channel was given to a newer effect, which must not be stopped in
    // its place.
    if (it == m_channelEffect.end()) return;
    Mix_HaltChannel(static_cast<int>(it - m_channelEffect.begin()));
    *it = 0;
}

void SdlMixerBackend::pauseAllEffects() {
    if (m_hasDevice) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAllEffects() {
    if (m_hasDevice) Mix_Resume(-1);
}

void SdlMixerBackend::stopAllEffects() {
    if (!m_hasDevice) return;
    Mix_HaltChannel(-1);
    // The paths may stay, since playEffect() ignores slots whose id is 0.
    std::fill(m_channelEffect.begin(), m_channelEffect.end(), 0u);
}

}  // namespace eng
