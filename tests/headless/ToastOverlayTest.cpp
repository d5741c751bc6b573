/*
 * Checks toasts through the scene they draw on: lines() gathers the labels directly under the
 * running scene, so a toast on show counts as one label and an ended one as none. Time is just the
 * number given to show() and update().
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "host/desktop/ToastOverlay.h"
#include "tests/support/RunningSceneTest.h"

namespace {

class ToastOverlayTest : public RunningSceneTest {
protected:
    std::vector<eng::Label*> lines() const {
        std::vector<eng::Label*> found;
        for (eng::Node* child : scene->children()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) found.push_back(label);
        }
        return found;
    }
};

TEST_F(ToastOverlayTest, ALineShowsOverTheGameUntilItsTimeIsUp) {
    ToastOverlay toast;
    toast.show("购买成功", 1000);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0]->string(), "购买成功");
    EXPECT_EQ(lines()[0]->zOrder(), ToastOverlay::kZOrder) << "above every screen and dialog";

    toast.update(1000 + ToastOverlay::kShowMilliseconds - 1);
    EXPECT_TRUE(toast.isShowing());
    toast.update(1000 + ToastOverlay::kShowMilliseconds);
    EXPECT_FALSE(toast.isShowing());
    EXPECT_TRUE(lines().empty());
}

TEST_F(ToastOverlayTest, ANewToastReplacesTheOneStillShowing) {
    ToastOverlay toast;
    toast.show("first", 0);
    toast.show("second", 2000);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0]->string(), "second");
    // The first toast, begun at 0, would end at this moment; the second began at 2000 and has that
    // much longer to go.
    toast.update(ToastOverlay::kShowMilliseconds);
    EXPECT_TRUE(toast.isShowing()) << "the second toast has its own time";
}

TEST_F(ToastOverlayTest, TheHostsTickCounterMayWrapAround) {
    ToastOverlay toast;
    // Begins 256 ticks before the 32-bit counter returns to zero. The next update comes 240 ms
    // later, the last one 256 ms plus the full show time later, though its number is smaller than
    // the start.
    toast.show("wrap", 0xFFFFFF00u);
    toast.update(0xFFFFFFF0u);
    EXPECT_TRUE(toast.isShowing());
    toast.update(ToastOverlay::kShowMilliseconds);
    EXPECT_FALSE(toast.isShowing());
}

}  // namespace
