#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace eng {

// Static methods that the host application offers to the game, looked up the
// way the phone host's bridge is: by slash-separated class path, method name
// and type signature in the host's notation, e.g.
// ("org/lastwall/NativeBridge", "doLog", "(III)V"). A signature lists its
// arguments between parentheses — I (int), Z (bool), Ljava/lang/String;
// (text) — followed by V: host methods return nothing.
class HostCall {
public:
    using Argument = std::variant<int, bool, std::string>;
    using Arguments = std::vector<Argument>;
    using Method = std::function<void(const Arguments&)>;

    // Answers the calls that no registered method takes: a phone host's
    // bridge class reached over its virtual machine's native interface.
    class Backend {
    public:
        virtual ~Backend() = default;
        // False when the host has no such method; the arguments already
        // match the signature.
        virtual bool call(const std::string& classPath, const std::string& name, const std::string& signature,
                          const Arguments& arguments) = 0;
    };

    static HostCall& instance();

    // Registers (or replaces) a method. A signature that cannot be read is
    // refused with a log line.
    bool registerMethod(const std::string& classPath, const std::string& name,
                        const std::string& signature, Method method);
    void unregisterMethod(const std::string& classPath, const std::string& name,
                          const std::string& signature);
    void unregisterAll();
    // Null: calls nobody registered do nothing. The backend outlives its use.
    void setBackend(Backend* backend) { m_backend = backend; }

    // The method registered under exactly this triple, null when there is
    // none. The pointer stays valid until that method is unregistered.
    const Method* findMethod(const std::string& classPath, const std::string& name,
                             const std::string& signature) const;

    // Looks the method up (among the registered ones, then in the backend)
    // and calls it when the arguments match its signature. False when it is
    // absent; false with a log line when the arguments do not match.
    bool call(const std::string& classPath, const std::string& name,
              const std::string& signature, const Arguments& arguments) const;

private:
    // In the order of Argument's alternatives.
    enum class ArgumentType { Int, Bool, Text };
    struct Entry {
        std::vector<ArgumentType> parameters;
        Method method;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    static bool parseSignature(const std::string& signature, std::vector<ArgumentType>& parameters);
    static bool matches(const std::vector<ArgumentType>& parameters, const Arguments& arguments);
    static void logMismatch(const std::string& classPath, const std::string& name, const std::string& signature,
                            const Arguments& arguments);
    bool callBackend(const std::string& classPath, const std::string& name, const std::string& signature,
                     const Arguments& arguments) const;

    std::map<Key, Entry> m_methods;
    Backend* m_backend = nullptr;
};

}  // namespace eng
