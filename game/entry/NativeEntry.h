#pragma once

#include <memory>

class AppDelegate;

// What the host shell calls: it loads the library, creates the drawing
// surface (again after the graphics context was lost), forwards the
// lifecycle and the device back key. Lifecycle and back key are queued and
// reach the game at the start of the next frame, like touches.
class NativeEntry {
public:
    // 1.4 of the host's native interface.
    static constexpr int kNativeInterfaceVersion = 65540;
    // Posted after the surface was created again; nothing in the game
    // listens, the engine's own observers may.
    static constexpr char s_eventComeToForeground[] = "event_come_to_foreground";

    // The host registers its bridge methods with the host-call facility
    // before it loads the library; answers the interface version.
    static int onLoad();
    // First call: takes the surface size, creates the application object
    // and runs it. Later calls: the context was lost, so every texture is
    // uploaded again from its pixels and the notification is posted.
    static void onSurfaceCreated(int width, int height);
    static void onPause();
    static void onResume();
    static void onBackKey();

    // The application object, null before the first surface.
    static AppDelegate* application();
    // Destroys the application object; the next surface starts afresh.
    // For hosts that shut down and for tests.
    static void shutdown();

private:
    static std::unique_ptr<AppDelegate> s_application;
};
