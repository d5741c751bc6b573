/*
 * Logs commands as text, such as playMusic(a.ogg, true), and keeps a small model of what would be
 * playing. Each command is logged before the state changes, so it is recorded even when it has no
 * effect.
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
    // The bracket makes the name match whole: "play" doesn't count playMusic calls.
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
    // The path outlasts a plain stop and is dropped only with the data.
    if (releaseData) m_music.clear();
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    // Stopped music stays stopped through a pause and a resume.
    if (m_musicState == MusicState::Playing) m_musicState = MusicState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    if (m_musicState == MusicState::Paused) m_musicState = MusicState::Playing;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
}

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    record("playEffect", path + ", " + text(loop));
    // The counter moves first, so the first id is 1. Stopping an effect doesn't free its id for
    // reuse.
    m_activeEffects.insert(++m_lastEffectId);
    return m_lastEffectId;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record("stopEffect", std::to_string(id));
    // An unknown or already stopped id changes nothing here.
    m_activeEffects.erase(id);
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
    // Lifts the pause too, unlike stopEffect(), which leaves the flag alone.
    m_effectsPaused = false;
}

}  // namespace eng
