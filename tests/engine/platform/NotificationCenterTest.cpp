/*
 * Checks how named notifications reach their observers, who are told apart by a target pointer and
 * a name. Handlers append a label to a list, which the tests compare after each post. The center
 * is one shared instance and the handlers capture the fixture, so TearDown removes whatever the
 * three targets registered.
 */
#include <gtest/gtest.h>

#include "engine/base/Object.h"
#include "engine/platform/NotificationCenter.h"

namespace {

using eng::NotificationCenter;

class Payload : public eng::Object {
public:
    explicit Payload(bool* destroyed) : m_destroyed(destroyed) {}
    // Reports through a flag owned by the test, which therefore has to outlive the object.
    ~Payload() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const int* target : {&a, &b, &c}) center.removeAllObservers(target);
    }
    NotificationCenter::Handler note(const std::string& label) {
        return [this, label](eng::Object*) { heard.push_back(label); };
    }

    NotificationCenter& center = NotificationCenter::instance();
    // Only the addresses matter: the three stand as distinct targets.
    int a = 0, b = 0, c = 0;
    std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, PostReachesTheObserversOfThatNameInOrder) {
    center.addObserver(&b, "pause", note("b pause"));
    center.addObserver(&a, "pause", note("a pause"));
    center.addObserver(&a, "resume", note("a resume"));
    eng::Object* seen = nullptr;
    center.addObserver(&c, "pause", [&](eng::Object* argument) { seen = argument; });

    bool destroyed = false;
    auto* payload = new Payload(&destroyed);
    center.post("pause", payload);
    EXPECT_EQ(heard, (std::vector<std::string>{"b pause", "a pause"}));
    EXPECT_EQ(seen, payload);
    // This gives up the creator's reference. The object dies at once only if the post kept none of
    // its own.
    payload->release();
    EXPECT_TRUE(destroyed);

    center.post("nobody listens");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NotificationCenterTest, AddingTheSamePairReplacesTheHandler) {
    center.addObserver(&a, "pause", note("old"));
    center.addObserver(&a, "pause", note("new"));
    center.post("pause");
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
    // Counts the whole center, so it also depends on earlier tests having cleaned up.
    EXPECT_EQ(center.observerCount(), 1u);
}

TEST_F(NotificationCenterTest, RemovalByPairAndByTarget) {
    center.addObserver(&a, "pause", note("a pause"));
    center.addObserver(&a, "resume", note("a resume"));
    center.addObserver(&b, "pause", note("b pause"));
    center.removeObserver(&a, "pause");
    EXPECT_FALSE(center.hasObserver(&a, "pause"));
    EXPECT_TRUE(center.hasObserver(&a, "resume"));
    center.removeAllObservers(&a);
    EXPECT_FALSE(center.hasObserver(&a, "resume"));
    center.post("pause");
    center.post("resume");
    EXPECT_EQ(heard, (std::vector<std::string>{"b pause"}));
}

TEST_F(NotificationCenterTest, ObserversChangeTheListSafelyDuringAPost) {
    // a removes itself and b; c adds a new observer that must wait for the next post.
    center.addObserver(&a, "hit", [&](eng::Object*) {
        heard.push_back("a");
        center.removeObserver(&a, "hit");
        center.removeObserver(&b, "hit");
    });
    center.addObserver(&b, "hit", note("b"));
    center.addObserver(&c, "hit", [&](eng::Object*) {
        heard.push_back("c");
        // The first post runs a, skips the removed b, then runs c, which adds b anew but too late
        // for that round. In the second, c comes before b and finds it present, so the new handler
        // is neither replaced nor added twice.
        if (!center.hasObserver(&b, "hit")) center.addObserver(&b, "hit", note("b again"));
    });
    center.post("hit");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    heard.clear();
    center.post("hit");
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "b again"}));
}

TEST_F(NotificationCenterTest, TheArgumentLivesThroughThePostEvenIfAnObserverDropsIt) {
    bool destroyed = false;
    auto* payload = new Payload(&destroyed);
    bool aliveInSecond = false;
    // Gives up the creator's only reference in the middle of the post. The post must hold one of
    // its own until the last observer has run, and the object dies when that is released.
    center.addObserver(&a, "drop", [&](eng::Object* argument) { argument->release(); });
    center.addObserver(&b, "drop", [&](eng::Object*) { aliveInSecond = !destroyed; });
    center.post("drop", payload);
    EXPECT_TRUE(aliveInSecond);
    EXPECT_TRUE(destroyed);
}

}  // namespace
