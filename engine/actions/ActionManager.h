#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once a frame. Actions are retained while they
// run; stopping any action, also from inside an action's own call-back, only
// marks it, and the slot is reclaimed after the step.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActions(const Node* target) const;

    // Drops every trace of `target`, including its paused state; for destructors.
    void forget(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // null marks a removed slot
        bool paused = false;
    };

    void purge();

    std::unordered_map<const Node*, Entry> m_entries;
    std::vector<const Node*> m_order;
    bool m_inUpdate = false;
};

}  // namespace eng
