/*
 * Keeps a backend in place from construction on, falling back to the silent one.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioBackend.h"

namespace eng {

AudioEngine& AudioEngine::instance() {
    // Created on the first call and shared by later ones.
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace eng
