#pragma once

#include "engine/base/Object.h"

namespace eng {

class Node;

// Base of every action. The action manager calls step() once a frame with
// the frame's delta until isDone(); update() receives normalised time.
class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float /*time*/) {}
    virtual bool isDone() const = 0;

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // True once stopped (or before starting). Composite actions check it
    // after running a child: a call-back may have stopped them meanwhile.
    bool isStopped() const { return m_target == nullptr; }

    Node* m_target = nullptr;

private:
    int m_tag = kInvalidTag;
};

// An action with a known duration, so that it can take part in sequences,
// spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float duration() const { return m_duration; }

protected:
    float m_duration = 0.0f;
};

// Runs over `duration` seconds. Time counts from the first step after the
// action started, so a 1 s action run at 60 fps ends on its 60th step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float elapsed() const { return static_cast<float>(m_elapsed); }

protected:
    explicit ActionInterval(float duration);

private:
    double m_elapsed = 0.0;  // double: long actions sum many small deltas
};

// Happens at once, on the first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

}  // namespace eng
