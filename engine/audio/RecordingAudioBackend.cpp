/*
 * Stands in for a sound device by logging each backend call as text and updating a small model of
 * what would be playing. Music is a three-state machine, while effects live in a set of active ids
 * and a map from id to path, which must change together. Starting an effect first asks the voice
 * limits which older instances to end, then registers a new id.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace eng {

namespace {
const char* text(bool flag) {
    return flag ? "true" : "false";
}
}  // namespace

void RecordingAudioBackend::record(const std::string& method, const std::string& arguments) {
    m_calls.push_back(method + "(" + arguments + ")");
}

std::size_t RecordingAudioBackend::count(const std::string& method) const {
    // The bracket is part of the prefix, so counting "playEffect" can't match a longer method name
    // that begins the same way.
    const std::string prefix = method + "(";
    return static_cast<std::size_t>(std::count_if(m_calls.begin(), m_calls.end(), [&](const std::string& call) {
        return call.compare(0, prefix.size(), prefix) == 0;
    }));
}

void RecordingAudioBackend::preloadMusic(const std::string& path) {
    record("preloadMusic", path);
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record("playMusic", path + ", " + text(loop));
    m_music = path;
    m_musicLoops = loop;
    m_musicState = MusicState::Playing;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    record("stopMusic", text(releaseData));
    m_musicState = MusicState::Stopped;
    if (releaseData) m_music.clear();
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    // Only playing music can be paused, so a pause after a stop doesn't let a later resume restart
    // it.
    if (m_musicState == MusicState::Playing) m_musicState = MusicState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    if (m_musicState == MusicState::Paused) m_musicState = MusicState::Playing;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
}

void RecordingAudioBackend::setEffectVoices(const std::string& path, int voices) {
    record("setEffectVoices", path + ", " + std::to_string(voices));
    m_voices.setLimit(path, voices);
}

void RecordingAudioBackend::setEffectPitchSpread(const std::string& path, double spread) {
    // std::to_string writes six decimals, so a spread of 0.05 is logged as 0.050000.
    record("setEffectPitchSpread", path + ", " + std::to_string(spread));
}

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    record("playEffect", path + ", " + text(loop));
    std::vector<unsigned> sounding;
    // The set iterates in ascending id order and ids are handed out in ascending order, so this
    // list is oldest first, as toStop requires.
    for (unsigned id : m_activeEffects) {
        if (m_effectPaths[id] == path) sounding.push_back(id);
    }
    // Goes through finishEffect rather than stopEffect, so instances that make room leave no
    // stopEffect entry in the log.
    for (unsigned id : m_voices.toStop(path, sounding)) finishEffect(id);
    // Incremented before use, so the first id is 1 and 0 stays free to mean failure.
    m_activeEffects.insert(++m_lastEffectId);
    m_effectPaths[m_lastEffectId] = path;
    return m_lastEffectId;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record("stopEffect", std::to_string(id));
    finishEffect(id);
}

void RecordingAudioBackend::finishEffect(unsigned id) {
    m_activeEffects.erase(id);
    m_effectPaths.erase(id);
}

std::size_t RecordingAudioBackend::activeCount(const std::string& path) const {
    return static_cast<std::size_t>(std::count_if(m_effectPaths.begin(), m_effectPaths.end(),
                                                  [&](const auto& effect) { return effect.second == path; }));
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
    m_effectsPaused = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
    m_effectsPaused = false;
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    m_activeEffects.clear();
    m_effectPaths.clear();
    m_effectsPaused = false;
}

}  // namespace eng
