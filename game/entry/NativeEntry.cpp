/*
 * Turns the host shell's calls into engine work. The first surface creates and runs the
 * application; later ones restore textures on the existing application. Pause, resume and back key
 * only queue an input event, so the game does not react inside the host's call.
 */
#include "game/entry/NativeEntry.h"

#include "engine/input/InputEvent.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "game/entry/AppDelegate.h"

std::unique_ptr<AppDelegate> NativeEntry::s_application;

namespace {
void queue(eng::InputEvent::Kind kind) {
    eng::InputEvent event;
    event.kind = kind;
    eng::Director::instance().queueInput(event);
}
}  // namespace

int NativeEntry::onLoad() { return kNativeInterfaceVersion; }

void NativeEntry::onSurfaceCreated(int width, int height) {
    eng::Director& director = eng::Director::instance();
    if (!s_application) {
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        // Stored before it runs, so application() already answers during the launch.
        s_application = std::make_unique<AppDelegate>();
        s_application->run();
        return;
    }
    // Textures come before the notification, so its observers find them reloaded.
    if (eng::Renderer* renderer = director.renderer()) renderer->reloadAllTextures();
    eng::NotificationCenter::instance().post(s_eventComeToForeground);
}

void NativeEntry::onPause() { queue(eng::InputEvent::Kind::EnterBackground); }

void NativeEntry::onResume() { queue(eng::InputEvent::Kind::EnterForeground); }

void NativeEntry::onBackKey() { queue(eng::InputEvent::Kind::BackKey); }

AppDelegate* NativeEntry::application() { return s_application.get(); }

void NativeEntry::shutdown() { s_application.reset(); }
