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

    static HostCall& instance();

    // Registers (or replaces) a method. A signature that cannot be read is
    // refused with a log line.
    bool registerMethod(const std::string& classPath, const std::string& name,
                        const std::string& signature, Method method);
    void unregisterMethod(const std::string& classPath, const std::string& name,
                          const std::string& signature);
    void unregisterAll();

    // The method registered under exactly this triple, null when there is
    // none. The pointer stays valid until that method is unregistered.
    const Method* findMethod(const std::string& classPath, const std::string& name,
                             const std::string& signature) const;

    // Looks the method up and calls it when the arguments match its
    // signature. False when it is absent; false with a log line when the
    // arguments do not match.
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

    std::map<Key, Entry> m_methods;
};

}  // namespace eng
