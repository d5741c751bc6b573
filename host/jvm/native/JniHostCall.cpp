/*
 * Carries a host call over to a static Java method. call gets the thread's JNIEnv, has find fetch
 * the method from m_methods or look it up, packs the arguments as jvalues and makes the call;
 * clearException then turns a thrown exception into a log line and a false result. Text arguments
 * live in a LocalStrings that frees them on the way out. Misses are kept in the map like hits,
 * which is why each is logged once.
 */
#include "host/jvm/native/JniHostCall.h"

#include <vector>

#include "engine/base/Log.h"
#include "host/jvm/native/JavaText.h"

namespace {

// Class "a/B", name "log" and signature "(I)V" give "a/B.log(I)V".
std::string describe(const std::tuple<std::string, std::string, std::string>& key) {
    return std::get<0>(key) + "." + std::get<1>(key) + std::get<2>(key);
}

// Local references made for one call's text arguments, released after it.
class LocalStrings {
public:
    explicit LocalStrings(JNIEnv* env) : m_env(env) {}
    // A copy would delete the same references a second time.
    LocalStrings(const LocalStrings&) = delete;
    LocalStrings& operator=(const LocalStrings&) = delete;
    ~LocalStrings() {
        // Without this the references would pile up until the native method returns to Java, which
        // may be many host calls later.
        for (jstring text : m_made) m_env->DeleteLocalRef(text);
    }
    jstring make(const std::string& utf8) {
        jstring text = JavaText::toJava(m_env, utf8);
        if (text != nullptr) m_made.push_back(text);
        return text;
    }

private:
    JNIEnv* m_env;
    std::vector<jstring> m_made;
};

}  // namespace

bool JniHostCall::call(const std::string& classPath, const std::string& name, const std::string& signature,
                       const eng::HostCall::Arguments& arguments) {
    JNIEnv* env = currentEnv();
    if (env == nullptr) return false;
    const Key key{classPath, name, signature};
    // The reference stays good while the Java method runs, even if that leads to another host
    // call: adding to a std::map does not move its entries.
    const Method& method = find(env, key);
    if (method.id == nullptr) return false;

    LocalStrings strings(env);
    // jvalue is a union that the JNI reads according to the signature, so the argument types must
    // agree with it: int for I, bool for Z, text for a String.
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const int* number = std::get_if<int>(&arguments[i])) {
            values[i].i = *number;
        } else if (const bool* flag = std::get_if<bool>(&arguments[i])) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            values[i].l = strings.make(std::get<std::string>(arguments[i]));
            if (values[i].l == nullptr) {
                // The failed allocation left an exception pending, which has to be cleared before
                // other JNI calls are made.
                clearException(env, "making the text for " + describe(key));
                return false;
            }
        }
    }
    // The void form, so the signature has to end in V.
    env->CallStaticVoidMethodA(method.owner, method.id, values.data());
    return !clearException(env, describe(key));
}

// Without an environment the references cannot be deleted, but the map is emptied all the same. A
// later call would look its method up again.
void JniHostCall::forget() {
    JNIEnv* env = currentEnv();
    for (auto& [key, method] : m_methods) {
        if (env != nullptr && method.owner != nullptr) env->DeleteGlobalRef(method.owner);
    }
    m_methods.clear();
}

bool JniHostCall::clearException(JNIEnv* env, const std::string& during) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared after the throwable is fetched, which needs it pending, and before FindClass, which
    // must not run with an exception pending.
    env->ExceptionClear();
    std::string what = "an exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass != nullptr ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString != nullptr) {
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString is Java code and may throw too; the plain "an exception" is logged then.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text != nullptr) {
            what = JavaText::fromJava(env, text);
            env->DeleteLocalRef(text);
        }
    }
    if (objectClass != nullptr) env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    // Logged last because the log sink may itself call into Java, which needs the exception gone.
    eng::log("host call %s: %s (cleared; the game goes on)", during.c_str(), what.c_str());
    return true;
}

JNIEnv* JniHostCall::currentEnv() {
    void* env = nullptr;
    if (m_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
    // Worker threads (picture decoding) are not the virtual machine's;
    // nothing there calls the host, but say so once if it ever does.
    if (!m_toldForeignThread.exchange(true)) {
        // The flag is set before this line is logged, so if the sink brings the line back through
        // call on this thread, it is not logged again.
        eng::log("host call from a thread the Java virtual machine does not know; such calls do nothing");
    }
    return nullptr;
}

const JniHostCall::Method& JniHostCall::find(JNIEnv* env, const Key& key) {
    auto found = m_methods.find(key);
    if (found != m_methods.end()) return found->second;
    return m_methods.emplace(key, lookUp(env, key)).first->second;
}

JniHostCall::Method JniHostCall::lookUp(JNIEnv* env, const Key& key) {
    const auto& [classPath, name, signature] = key;
    jclass owner = env->FindClass(classPath.c_str());
    if (owner == nullptr) {
        env->ExceptionClear();
        eng::log("host call %s: the host has no class %s; its calls do nothing", describe(key).c_str(),
                 classPath.c_str());
        return {};
    }
    Method method;
    method.id = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    if (method.id == nullptr) {
        env->ExceptionClear();
        eng::log("host call %s: the host class has no such static method; its calls do nothing",
                 describe(key).c_str());
    } else {
        // The local reference ends with the native call. The global one also keeps the class
        // loaded, and the method id is valid only as long as that.
        method.owner = static_cast<jclass>(env->NewGlobalRef(owner));
        // Makes a failed global reference look like a missing method, so call never uses a null
        // owner.
        if (method.owner == nullptr) method.id = nullptr;
    }
    env->DeleteLocalRef(owner);
    return method;
}
