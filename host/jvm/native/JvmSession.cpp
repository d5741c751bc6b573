#include "host/jvm/native/JvmSession.h"

#include "game/core/GameScene.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "game/entry/NativeEntry.h"

JvmSession& JvmSession::instance() {
    // Never destroyed: at the process's exit the virtual machine is already
    // gone, and stopping the game would log to it. The store needs no last
    // flush, the game flushes every change.
    static JvmSession* const session = new JvmSession();
    return *session;
}

void JvmSession::setPaths(const std::string& contentDir, const std::string& dataDir) {
    m_options.contentDir = contentDir;
    m_options.dataDir = dataDir;
}

bool JvmSession::surfaceCreated(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "a surface of " + std::to_string(width) + " x " + std::to_string(height) + " pixels cannot be drawn on";
        return false;
    }
    if (started()) {
        NativeEntry::onSurfaceCreated(width, height);
        m_driver->setScreenshotSize(width, height);
        return true;
    }
    m_driver = std::make_unique<HeadlessDriver>();
    m_driver->setScreenshotSize(width, height);
    // No bridge methods of our own: the game's calls go to the Java class.
    if (!m_session.start(m_options, GameSession::Bridge{}, width, height, error)) {
        m_driver.reset();
        return false;
    }
    return true;
}

void JvmSession::render() {
    if (started()) m_driver->runFrames(1);
}

void JvmSession::touch(eng::InputEvent::Kind kind, int id, float x, float y) {
    if (!started()) return;
    const eng::Vec2 at = eng::Director::instance().frameToDesign({x, y});
    switch (kind) {
        case eng::InputEvent::Kind::TouchBegan: m_driver->touchDown(id, at); break;
        case eng::InputEvent::Kind::TouchMoved: m_driver->touchMove(id, at); break;
        case eng::InputEvent::Kind::TouchEnded: m_driver->touchUp(id, at); break;
        case eng::InputEvent::Kind::TouchCancelled: m_driver->touchCancel(id); break;
        default: eng::log("jvm host: not a touch event; dropped"); break;
    }
}

int JvmSession::screen() const {
    const GameScene* scene = started() ? GameScene::running() : nullptr;
    return scene != nullptr ? scene->getCurrentScreen() : -1;
}

bool JvmSession::screenshot(const std::string& path) {
    // The Java host may read the picture as soon as the call returns.
    return started() && m_driver->screenshot(path) && m_driver->finishScreenshots();
}

void JvmSession::shutdown() {
    m_session.stop();
    m_driver.reset();
}
