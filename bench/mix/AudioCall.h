#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

// One call the game made on its audio backend, at a virtual time.
struct AudioCall {
    enum class Kind {
        PreloadMusic, PlayMusic, StopMusic, PauseMusic, ResumeMusic,
        PreloadEffect, SetEffectVoices, SetEffectPitchSpread, PlayEffect, StopEffect, PauseEffects, ResumeEffects, StopEffects,
    };
    double seconds = 0.0;
    Kind kind = Kind::PlayEffect;
    std::string path;
    bool flag = false;  // loop, or releaseData for StopMusic
    unsigned id = 0;    // the effect id the game was given, or the one it stopped
    int voices = 0;     // for SetEffectVoices
    double spread = 0;  // for SetEffectPitchSpread
};

// Plays nothing and writes every call, with the time the clock gives, into
// a log the caller owns: the score of a battle's sound, to be played again
// through a real mixer. Effect ids count from 1, as a device's would.
class AudioCallRecorder : public eng::AudioBackend {
public:
    AudioCallRecorder(std::vector<AudioCall>& log, std::function<double()> clock)
        : m_log(log), m_clock(std::move(clock)) {}

    void preloadMusic(const std::string& path) override { add(AudioCall::Kind::PreloadMusic, path); }
    void playMusic(const std::string& path, bool loop) override {
        add(AudioCall::Kind::PlayMusic, path, loop);
        m_musicPlaying = true;
    }
    void stopMusic(bool releaseData) override {
        add(AudioCall::Kind::StopMusic, {}, releaseData);
        m_musicPlaying = false;
    }
    void pauseMusic() override { add(AudioCall::Kind::PauseMusic); }
    void resumeMusic() override { add(AudioCall::Kind::ResumeMusic); }
    bool isMusicPlaying() const override { return m_musicPlaying; }
    void preloadEffect(const std::string& path) override { add(AudioCall::Kind::PreloadEffect, path); }
    void setEffectVoices(const std::string& path, int voices) override {
        add(AudioCall::Kind::SetEffectVoices, path);
        m_log.back().voices = voices;
    }
    void setEffectPitchSpread(const std::string& path, double spread) override {
        add(AudioCall::Kind::SetEffectPitchSpread, path);
        m_log.back().spread = spread;
    }
    unsigned playEffect(const std::string& path, bool loop) override {
        add(AudioCall::Kind::PlayEffect, path, loop, ++m_lastId);
        return m_lastId;
    }
    void stopEffect(unsigned id) override { add(AudioCall::Kind::StopEffect, {}, false, id); }
    void pauseAllEffects() override { add(AudioCall::Kind::PauseEffects); }
    void resumeAllEffects() override { add(AudioCall::Kind::ResumeEffects); }
    void stopAllEffects() override { add(AudioCall::Kind::StopEffects); }

private:
    void add(AudioCall::Kind kind, const std::string& path = {}, bool flag = false, unsigned id = 0) {
        m_log.push_back(AudioCall{m_clock(), kind, path, flag, id});
    }

    std::vector<AudioCall>& m_log;
    std::function<double()> m_clock;
    bool m_musicPlaying = false;
    unsigned m_lastId = 0;
};
