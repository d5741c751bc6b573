/*
 * Keeps a table of callables under class path, method name and signature, and checks a call's
 * arguments against the signature before passing them on. registerMethod parses the signature once
 * and stores the parameter types beside the callable, so call only has to compare them. A triple
 * missing from the table goes to the backend, if one is set, after the same check.
 */
#include "engine/platform/HostCall.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr const char* kTextType = "Ljava/lang/String;";
}

HostCall& HostCall::instance() {
    static HostCall registry;
    return registry;
}

bool HostCall::registerMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, Method method) {
    std::vector<ArgumentType> parameters;
    if (!parseSignature(signature, parameters)) {
        log("host call %s.%s: cannot read signature \"%s\" (expected e.g. \"(IZ%s)V\")",
            classPath.c_str(), name.c_str(), signature.c_str(), kTextType);
        return false;
    }
    if (!method) {
        log("host call %s.%s%s: no callable given", classPath.c_str(), name.c_str(), signature.c_str());
        return false;
    }
    // Reached only when both checks passed, so a refused registration leaves an earlier entry for
    // the same triple untouched.
    m_methods[Key{classPath, name, signature}] = Entry{std::move(parameters), std::move(method)};
    return true;
}

void HostCall::unregisterMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature) {
    m_methods.erase(Key{classPath, name, signature});
}

void HostCall::unregisterAll() {
    m_methods.clear();
}

const HostCall::Method* HostCall::findMethod(const std::string& classPath, const std::string& name,
                                             const std::string& signature) const {
    auto it = m_methods.find(Key{classPath, name, signature});
    return it == m_methods.end() ? nullptr : &it->second.method;
}

bool HostCall::call(const std::string& classPath, const std::string& name,
                    const std::string& signature, const Arguments& arguments) const {
    auto it = m_methods.find(Key{classPath, name, signature});
    if (it == m_methods.end()) return callBackend(classPath, name, signature, arguments);
    if (!matches(it->second.parameters, arguments)) {
        logMismatch(classPath, name, signature, arguments);
        return false;
    }
    // A copy, so that the method may unregister itself while it runs.
    const Method method = it->second.method;
    method(arguments);
    return true;
}

bool HostCall::callBackend(const std::string& classPath, const std::string& name, const std::string& signature,
                           const Arguments& arguments) const {
    if (m_backend == nullptr) return false;
    // No parsed types are stored for an unregistered triple, so its signature is read on each
    // call.
    std::vector<ArgumentType> parameters;
    if (!parseSignature(signature, parameters) || !matches(parameters, arguments)) {
        logMismatch(classPath, name, signature, arguments);
        return false;
    }
    return m_backend->call(classPath, name, signature, arguments);
}

void HostCall::logMismatch(const std::string& classPath, const std::string& name, const std::string& signature,
                           const Arguments& arguments) {
    log("host call %s.%s%s: %zu argument(s) given do not match the signature", classPath.c_str(), name.c_str(),
        signature.c_str(), arguments.size());
}

bool HostCall::parseSignature(const std::string& signature, std::vector<ArgumentType>& parameters) {
    const std::string text = kTextType;
    if (signature.empty() || signature.front() != '(') return false;
    std::size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        if (signature[at] == 'I') {
            parameters.push_back(ArgumentType::Int);
            ++at;
        } else if (signature[at] == 'Z') {
            parameters.push_back(ArgumentType::Bool);
            ++at;
        } else if (signature.compare(at, text.size(), text) == 0) {
            parameters.push_back(ArgumentType::Text);
            at += text.size();
        } else {
            return false;
        }
    }
    // Exactly ")V" must be left, with nothing after it. For "(I" the loop stops at 2, the string's
    // length, so the rest is empty and the result is false.
    return signature.compare(at, std::string::npos, ")V") == 0;
}

bool HostCall::matches(const std::vector<ArgumentType>& parameters, const Arguments& arguments) {
    if (parameters.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The variant's index is 0 for int, 1 for bool and 2 for text, the same as the enum's
        // values, so reordering either one alone breaks this check. {5, true} fits "(IZ)V", while
        // {true, 5} fails at the first position: nothing is converted.
        if (static_cast<std::size_t>(parameters[i]) != arguments[i].index()) return false;
    }
    return true;
}

}  // namespace eng
