// The native methods of org.lastwall.LastWallNative and the library's load
// and unload, in the names the Java virtual machine looks for.
#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/CallJava.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCall.h"
#include "game/entry/NativeEntry.h"
#include "host/jvm/native/JavaText.h"
#include "host/jvm/native/JniHostCall.h"
#include "host/jvm/native/JvmSession.h"

namespace {

using eng::InputEvent;

// The engine's log lines go to the bridge class's static log(String).
constexpr char kLogMethod[] = "log";
// The JNI's form of "takes a String, returns nothing". It has to match the Java declaration
// exactly, or the method is not found.
constexpr char kLogSignature[] = "(Ljava/lang/String;)V";

// Points at the static object in JNI_OnLoad and does not own it; null until the library has been
// loaded.
JniHostCall* s_hostCall = nullptr;
// A line logged while a line is being handed over (the log method is
// missing or threw) goes to stderr instead of round again.
thread_local bool t_handingOver = false;

// If handing a line over makes call() log something itself, that inner line finds the flag set and
// goes to stderr. The outer line follows it there when call() answers false. The flag is per
// thread, so one thread's line does not divert another's.
void logToJava(const std::string& line) {
    if (!t_handingOver) {
        t_handingOver = true;
        const bool taken = eng::HostCall::instance().call(CallJava::s_cls_NativeCallJava, kLogMethod, kLogSignature,
                                                          {line});
        t_handingOver = false;
        if (taken) return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Leaves the exception pending; Java sees it once the native method returns. The C++ code runs on
// after this call, so the caller should return without further JNI work.
void throwIllegalState(JNIEnv* env, const std::string& message) {
    jclass type = env->FindClass("java/lang/IllegalStateException");
    if (type == nullptr) return;  // NoClassDefFoundError is pending instead
    env->ThrowNew(type, message.c_str());
    // One of the few JNI calls allowed while an exception is pending.
    env->DeleteLocalRef(type);
}

// Touches of several fingers at once come as three arrays; the shortest
// one says how many there are.
void touches(JNIEnv* env, InputEvent::Kind kind, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The JNI does not accept a null array in GetArrayLength.
    if (ids == nullptr || xs == nullptr || ys == nullptr) return;
    // Keeps the copies below within all three arrays: lengths of 3, 3 and 2 give two touches, and
    // the third finger is dropped.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> id(static_cast<std::size_t>(count));
    std::vector<jfloat> x(id.size()), y(id.size());
    // The region calls copy the elements, so there is nothing to release afterwards.
    env->GetIntArrayRegion(ids, 0, count, id.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    for (std::size_t i = 0; i < id.size(); ++i) JvmSession::instance().touch(kind, id[i], x[i], y[i]);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Static, so that it outlives this call: the engine keeps using it through the backend
    // pointer.
    static JniHostCall hostCall(vm);
    s_hostCall = &hostCall;
    // The backend comes before the log sink, because logToJava() goes through it, and both come
    // before onLoad(), so that what it logs or calls can reach Java.
    eng::HostCall::instance().setBackend(s_hostCall);
    eng::setLogSink(logToJava);
    // The virtual machine takes the result as the JNI version the library needs and refuses to
    // load it if it does not support that version.
    return NativeEntry::onLoad();
}

JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
    // The Java side is going away: what the game says while it stops stays here.
    eng::setLogSink(nullptr);
    // Taken away before shutdown(), so that calls the game makes while stopping no longer go to
    // Java.
    eng::HostCall::instance().setBackend(nullptr);
    JvmSession::instance().shutdown();
    // Comes last, when the game has stopped and the kept classes are no longer needed.
    if (s_hostCall != nullptr) s_hostCall->forget();
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeSetPaths(JNIEnv* env, jclass, jstring content,
                                                                        jstring data) {
    // The paths are just stored and are read when the game starts. A change during a game counts
    // from the first nativeInit after a shutdown.
    JvmSession::instance().setPaths(JavaText::fromJava(env, content), JavaText::fromJava(env, data));
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeInit(JNIEnv* env, jclass, jint width, jint height) {
    std::string error;
    // A failed start reaches Java as an exception; with a size of 0 x 480 it reads "lastwall: a
    // surface of 0 x 480 pixels cannot be drawn on".
    if (!JvmSession::instance().surfaceCreated(width, height, error)) throwIllegalState(env, "lastwall: " + error);
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeRender(JNIEnv*, jclass) {
    // Moves the game on by one frame of 1/60 s however much real time has passed; does nothing
    // before the start.
    JvmSession::instance().render();
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                            jfloat y) {
    JvmSession::instance().touch(InputEvent::Kind::TouchBegan, id, x, y);
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                           jfloatArray xs, jfloatArray ys) {
    touches(env, InputEvent::Kind::TouchMoved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                          jfloat y) {
    JvmSession::instance().touch(InputEvent::Kind::TouchEnded, id, x, y);
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                             jfloatArray xs, jfloatArray ys) {
    // A cancel uses just the ids, yet the coordinate arrays must be there and be as long, since
    // touches() goes by the shortest.
    touches(env, InputEvent::Kind::TouchCancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeOnPause(JNIEnv*, jclass) {
    // Pause, resume and the back key bypass the session, whose own methods test for a running
    // game, so the test stands here. Before the start and after a shutdown these events are
    // dropped.
    if (JvmSession::instance().started()) NativeEntry::onPause();
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeOnResume(JNIEnv*, jclass) {
    if (JvmSession::instance().started()) NativeEntry::onResume();
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeBackKey(JNIEnv*, jclass) {
    if (JvmSession::instance().started()) NativeEntry::onBackKey();
}

JNIEXPORT jint JNICALL Java_org_lastwall_LastWallNative_nativeScreen(JNIEnv*, jclass) {
    return JvmSession::instance().screen();
}

JNIEXPORT jboolean JNICALL Java_org_lastwall_LastWallNative_nativeScreenshot(JNIEnv* env, jclass, jstring path) {
    // False when no game is running as well as when the picture could not be written.
    return JvmSession::instance().screenshot(JavaText::fromJava(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_lastwall_LastWallNative_nativeShutdown(JNIEnv*, jclass) {
    // Unlike JNI_OnUnload this leaves the log sink and the backend in place, so the last lines
    // still go to Java and nativeInit can start a new game.
    JvmSession::instance().shutdown();
}

}  // extern "C"
