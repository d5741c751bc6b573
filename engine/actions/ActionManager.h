#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once a frame, target by target in the order
// the targets first got an action or were paused. Actions are retained
// while they run, and a target while its actions step, so a call-back may
// stop any action or remove the target. Stopping only marks a slot; slots
// are reclaimed after the step in one pass, so no removal costs more than
// its target's actions. Paused targets leave the frame's list until they
// resume, so nodes parked outside the scene cost nothing per frame. After
// the step only the entries that changed are looked at again: with
// thousands of targets an entry read twice a frame is a cache miss twice.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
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
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    // A target's actions in the order they were run, null marking a stopped
    // slot. The first is kept in the entry itself: most targets never run
    // two at once, and then the frame's step reads no list of theirs.
    class Slots {
    public:
        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Action*& operator[](std::size_t i) { return i == 0 ? m_first : m_more[i - 1]; }
        Action* operator[](std::size_t i) const { return i == 0 ? m_first : m_more[i - 1]; }
        void push_back(Action* action) {
            if (m_size++ == 0) {
                m_first = action;
            } else {
                m_more.push_back(action);
            }
        }
        // Closes up the stopped slots, keeping the order.
        void eraseStopped();

    private:
        Action* m_first = nullptr;
        std::vector<Action*> m_more;
        std::size_t m_size = 0;
    };

    struct Entry {
        Node* target = nullptr;  // null once forgotten
        Slots actions;
        unsigned long order = 0;       // when the entry was made: the frame's order
        bool paused = false;
        bool listed = false;           // in m_running
        bool hasHoles = false;
        bool touched = false;          // in m_touched
    };

    Entry* find(const Node* target) const;
    Entry& entryFor(Node* target, bool paused);
    void list(Entry& entry);
    void touch(Entry& entry);
    void releaseSlot(Entry& entry, Action*& slot);
    void compactIfUnlisted(Entry& entry);
    void dropIfIdle(const Node* target);
    static void prefetch(const Entry& entry);
    void purge(std::size_t sortedCount);
    void unlist(Entry& entry, std::size_t sortedCount);
    void sortRunning();

    std::unordered_map<const Node*, std::unique_ptr<Entry>> m_entries;
    // An entry of m_running, with its order beside it: sorting the list
    // then reads no entry.
    struct Listed {
        unsigned long order;
        Entry* entry;
    };
    std::vector<Listed> m_running;  // unpaused entries with actions, by order
    // Listed entries whose slots emptied or that were paused or forgotten
    // since the last purge: the only ones it looks at.
    std::vector<Entry*> m_touched;
    std::vector<std::unique_ptr<Entry>> m_forgotten;  // forgotten while listed; freed by purge
    unsigned long m_nextOrder = 0;
    bool m_needsSort = false;
};

}  // namespace eng
