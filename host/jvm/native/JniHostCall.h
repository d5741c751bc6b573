#pragma once

#include <jni.h>

#include <atomic>
#include <map>
#include <string>
#include <tuple>

#include "engine/platform/HostCall.h"

// The host-call facility's way into a Java virtual machine: a call to a
// method nobody registered becomes a call of the static Java method of that
// class path, name and signature. Calls are made on the calling thread,
// which must be one the virtual machine knows (the render thread, inside a
// native call). Classes and method ids are looked up once and kept; a
// missing class or method is logged once and its calls then do nothing. An
// exception the Java method throws is logged and cleared, so the game goes
// on as after a call that did nothing.
class JniHostCall : public eng::HostCall::Backend {
public:
    explicit JniHostCall(JavaVM* vm) : m_vm(vm) {}
    JniHostCall(const JniHostCall&) = delete;
    JniHostCall& operator=(const JniHostCall&) = delete;

    bool call(const std::string& classPath, const std::string& name, const std::string& signature,
              const eng::HostCall::Arguments& arguments) override;

    // Lets go of the classes kept; for the library's unloading.
    void forget();

    // Logs what the pending exception says, if there is one, and clears it.
    // Answers whether there was one.
    static bool clearException(JNIEnv* env, const std::string& during);

private:
    struct Method {
        jclass owner = nullptr;  // a global reference; null when missing
        jmethodID id = nullptr;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    JNIEnv* currentEnv();
    const Method& find(JNIEnv* env, const Key& key);
    Method lookUp(JNIEnv* env, const Key& key);

    JavaVM* m_vm;
    std::map<Key, Method> m_methods;
    std::atomic<bool> m_toldForeignThread{false};
};
