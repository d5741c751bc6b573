/*
 * Brings the process-wide services up in a fixed order and takes them down again. start loads the
 * content, opens the settings store, registers the bridge methods and only then loads the game
 * library. applyStartOptions needs the open store and leaves its choice in GameScene::s_startPlan.
 * stop ends the game before it closes the store.
 */
#include "host/GameSession.h"

#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameMap.h"
#include "game/core/GameScene.h"
#include "engine/platform/Director.h"
#include "engine/platform/HostCall.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/UserDefaults.h"
#include "game/entry/NativeEntry.h"
#include "host/ContentFolder.h"
#include "host/HostOptions.h"

GameSession::~GameSession() { stop(); }

bool GameSession::start(const HostOptions& options, const Bridge& bridge, int width, int height, std::string& error) {
    const std::string content = options.contentDir.empty() ? ContentFolder::ofProgram() : options.contentDir;
    std::string why;
    if (!eng::BuiltContent::instance().load(content, why)) {
        error = "no game content in '" + content + "' (" + why + "; give --content DIR, e.g. build/content)";
        return false;
    }
    eng::FileUtils::instance().setContentRoot(content);
    const std::string store = eng::UserDefaults::defaultPath(options.dataDir);
    if (!eng::UserDefaults::instance().open(store)) {
        error = "cannot open the settings store '" + store + "': " + eng::UserDefaults::instance().problem();
        return false;
    }

    eng::HostCall& host = eng::HostCall::instance();
    if (bridge.doLog) {
        // The lambda holds its own copy of the function, so the caller's Bridge may go away after
        // start. Arguments are taken by position, and std::get throws if a type differs from the
        // one named here.
        host.registerMethod(CallJava::s_cls_NativeCallJava, CallJava::s_method_doLog, CallJava::s_sig_doLog,
                            [doLog = bridge.doLog](const eng::HostCall::Arguments& a) {
                                doLog(std::get<int>(a[0]), std::get<int>(a[1]), std::get<int>(a[2]));
                            });
    }
    if (bridge.toast) {
        host.registerMethod(CallJava::s_cls_NativeCallJava, CallJava::s_method_toast, CallJava::s_sig_toast,
                            [toast = bridge.toast](const eng::HostCall::Arguments& a) {
                                toast(std::get<std::string>(a[0]), std::get<bool>(a[1]));
                            });
    }
    // The bridge methods are registered by now, so the library can call them from its first
    // moment. Earlier failures return with m_started still false, which makes stop do nothing.
    NativeEntry::onLoad();
    NativeEntry::onSurfaceCreated(width, height);
    m_started = true;
    return true;
}

bool GameSession::applyStartOptions(const HostOptions& options, std::string& error) {
    // Unlocking comes before the lock checks below, so --unlock-all with --start-level 50 succeeds
    // in the same run.
    if (options.unlockAll) {
        for (GameLevel* level : GameLevel::copyAll()) {
            level->setLocked(false);
            level->saveLocked();
        }
        GameMap::checkInit();
        for (GameMap& map : GameMap::s_all) {
            map.setLocked(false);
            map.saveLocked();
        }
    }
    if (options.startEndless) {
        if (GameLevel::get(GameScene::kEndlessUnlockLevel)->isLocked()) {
            error = "the endless battle is locked in this store (win the first three levels, or give --unlock-all)";
            return false;
        }
        GameScene::s_startPlan = {GameScene::StartPlan::kEndless, 0};
        return true;
    }
    if (!options.startLevel) return true;
    const int level = *options.startLevel;
    if (GameLevel::get(level)->isLocked()) {
        error = "level " + std::to_string(level) + " is locked in this store (win the level before it, or give --unlock-all)";
        return false;
    }
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, level};
    return true;
}

void GameSession::stop() {
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (!m_started) return;
    m_started = false;
    eng::Director::instance().reset();
    NativeEntry::shutdown();
    eng::HostCall::instance().unregisterAll();
    // Flushed after the shutdown, so that settings written while the game ends are still included.
    eng::UserDefaults::instance().flush();
    eng::UserDefaults::instance().close();
}
