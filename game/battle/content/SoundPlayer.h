#pragma once

#include <string>

#include "engine/base/Object.h"

// A gunfire sound that repeats at a fixed rate while the trigger is held:
// starting plays it at once and then every `interval` seconds until a tick
// finds the player stopped. A stop never cuts the sound already playing,
// and starting again before that tick just keeps the repetition going.
// With an interval of 0 or less every start plays one shot.
class SoundPlayer : public eng::Object {
public:
    static SoundPlayer* create(const std::string& sound, float interval);
    ~SoundPlayer() override;

    virtual bool init(const std::string& sound, float interval);

    void startPlay();
    void stop();

    float getInterval() const { return interval; }
    const std::string& getSound() const { return sound; }
    // No repeat timer runs.
    bool isIdle() const { return idle; }

protected:
    friend class eng::MakeAccess;
    SoundPlayer() = default;


private:
    float interval = 0.0f;
    std::string sound;
    bool idle = true;
    bool stopRequested = false;

    void onTick(float dt);
    void playOnce() const;
};
