/*
 * Exercises the table through which the engine calls named methods of its host, each identified by
 * class path, name and signature. The tests register recording functions, call them through the
 * table and look at what arrived and what was logged. A call goes to a registered method first and
 * otherwise to the installed backend, and arguments that do not fit the signature are refused
 * before either sees them. The table is one shared instance, so each test leaves it empty.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/HostCall.h"

namespace {

using eng::HostCall;

constexpr const char* kBridge = "org/lastwall/NativeBridge";

class HostCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The table and the log outlive the fixture, while the recorders and the sink capture it and
    // the backend belongs to a test. All three are dropped here so that nothing later calls into a
    // finished test.
    void TearDown() override {
        HostCall::instance().unregisterAll();
        HostCall::instance().setBackend(nullptr);
        eng::setLogSink(nullptr);
    }
    HostCall::Method recorder() {
        return [this](const HostCall::Arguments& arguments) { received.push_back(arguments); };
    }

    std::vector<HostCall::Arguments> received;
    std::vector<std::string> logged;
};

TEST_F(HostCallTest, MethodsAreFoundOnlyByTheirExactTriple) {
    HostCall& host = HostCall::instance();
    ASSERT_TRUE(host.registerMethod(kBridge, "doLog", "(III)V", recorder()));
    // Invoking the found method directly skips the argument check that call() makes, so this shows
    // the lookup alone.
    const HostCall::Method* method = host.findMethod(kBridge, "doLog", "(III)V");
    ASSERT_NE(method, nullptr);
    (*method)({105, 0, 0});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (HostCall::Arguments{105, 0, 0}));

    struct Miss {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    // The first three differ from the registered triple in one part each, the second only by the
    // case of a letter. The last was never registered.
    for (const Miss& miss : {Miss{"org/lastwall/Other", "doLog", "(III)V"}, Miss{kBridge, "dolog", "(III)V"},
                             Miss{kBridge, "doLog", "(II)V"}, Miss{kBridge, "toast", "(Ljava/lang/String;Z)V"}}) {
        EXPECT_EQ(host.findMethod(miss.classPath, miss.name, miss.signature), nullptr)
            << miss.classPath << "." << miss.name << miss.signature;
        EXPECT_FALSE(host.call(miss.classPath, miss.name, miss.signature, {1, 2, 3}));
    }
    EXPECT_EQ(received.size(), 1u);
    // Two of the missed calls passed arguments that do not fit their signature, yet nothing is
    // logged: with neither a method nor a backend, call() just answers false.
    EXPECT_TRUE(logged.empty());

    host.unregisterMethod(kBridge, "doLog", "(III)V");
    EXPECT_EQ(host.findMethod(kBridge, "doLog", "(III)V"), nullptr);
}

TEST_F(HostCallTest, CallChecksTheArgumentsAgainstTheSignature) {
    HostCall& host = HostCall::instance();
    ASSERT_TRUE(host.registerMethod(kBridge, "toast", "(Ljava/lang/String;Z)V", recorder()));
    EXPECT_TRUE(host.call(kBridge, "toast", "(Ljava/lang/String;Z)V", {std::string("购买成功"), false}));
    // A bare literal is a pointer, which C++ can also convert to bool; it has to arrive as a
    // string.
    EXPECT_TRUE(host.call(kBridge, "toast", "(Ljava/lang/String;Z)V", {"", true}));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (HostCall::Arguments{std::string("购买成功"), false}));
    EXPECT_EQ(received[1], (HostCall::Arguments{std::string(), true}));

    // In turn: nothing at all, one argument short, the two swapped, an int where a boolean is due,
    // and one too many. Each costs exactly one log line that names the method.
    const std::vector<HostCall::Arguments> wrong = {{}, {std::string("x")}, {false, std::string("x")},
                                                    {std::string("x"), 1}, {std::string("x"), false, 0}};
    for (const auto& arguments : wrong) {
        logged.clear();
        EXPECT_FALSE(host.call(kBridge, "toast", "(Ljava/lang/String;Z)V", arguments));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("toast"), std::string::npos) << logged[0];
    }
    EXPECT_EQ(received.size(), 2u);
}

// Stands for a virtual machine's bridge class that offers only doLog.
class DoLogOnlyBackend : public HostCall::Backend {
public:
    bool call(const std::string& classPath, const std::string& name, const std::string& signature,
              const HostCall::Arguments& arguments) override {
        // Noted before the name is looked at, so a test can tell a call the backend declined from
        // one that never reached it.
        asked.push_back(classPath + "." + name + signature);
        if (name != "doLog") return false;
        received.push_back(arguments);
        return true;
    }
    std::vector<std::string> asked;
    std::vector<HostCall::Arguments> received;
};

TEST_F(HostCallTest, CallsNobodyRegisteredGoToTheBackendOnceTheirArgumentsMatch) {
    HostCall& host = HostCall::instance();
    DoLogOnlyBackend backend;
    EXPECT_FALSE(host.call(kBridge, "doLog", "(III)V", {1, 2, 3})) << "no backend: nothing answers";
    host.setBackend(&backend);

    EXPECT_TRUE(host.call(kBridge, "doLog", "(III)V", {104, 0, 0}));
    EXPECT_FALSE(host.call(kBridge, "toast", "(Ljava/lang/String;Z)V", {std::string("x"), true}));
    ASSERT_EQ(backend.received.size(), 1u);
    EXPECT_EQ(backend.received[0], (HostCall::Arguments{104, 0, 0}));
    // A backend that declines is an ordinary false, not a logged fault.
    EXPECT_TRUE(logged.empty());

    // Too few parameters, an unreadable signature, and a wrong type: with a backend present each
    // is logged and stopped, so the backend's count stays at the two calls made above.
    for (const std::string signature : {"(II)V", "(III", "(Ljava/lang/String;)V"}) {
        logged.clear();
        EXPECT_FALSE(host.call(kBridge, "doLog", signature, {1, 2, 3}));
        EXPECT_EQ(logged.size(), 1u) << signature;
    }
    EXPECT_EQ(backend.asked.size(), 2u) << "what does not match its signature never reaches the host";

    ASSERT_TRUE(host.registerMethod(kBridge, "doLog", "(III)V", recorder()));
    EXPECT_TRUE(host.call(kBridge, "doLog", "(III)V", {5, 6, 7}));
    EXPECT_EQ(received.size(), 1u) << "a registered method comes before the backend";
    EXPECT_EQ(backend.received.size(), 1u);
}

TEST_F(HostCallTest, UnreadableSignaturesAreRefusedWithALogLine) {
    HostCall& host = HostCall::instance();
    // Among these are missing parentheses, a missing or non-void return type, an unknown type
    // letter, a class other than String, and trailing text. A refused signature must leave no
    // entry behind.
    for (const char* signature : {"", "III", "(III)", "(III)I", "(X)V", "(Ljava/lang/Object;)V", "(I)V extra"}) {
        logged.clear();
        EXPECT_FALSE(host.registerMethod(kBridge, "doLog", signature, recorder())) << signature;
        EXPECT_EQ(host.findMethod(kBridge, "doLog", signature), nullptr);
        ASSERT_EQ(logged.size(), 1u) << signature;
        EXPECT_NE(logged[0].find(std::string("\"") + signature + "\""), std::string::npos) << logged[0];
    }
    EXPECT_TRUE(host.registerMethod(kBridge, "ping", "()V", recorder()));
    EXPECT_TRUE(host.call(kBridge, "ping", "()V", {}));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(HostCallTest, RegisteringAgainReplacesAndAMethodMayUnregisterItself) {
    HostCall& host = HostCall::instance();
    int first = 0;
    ASSERT_TRUE(host.registerMethod(kBridge, "doLog", "(III)V", [&](const HostCall::Arguments&) { ++first; }));
    ASSERT_TRUE(host.registerMethod(kBridge, "doLog", "(III)V", [&](const HostCall::Arguments& arguments) {
        received.push_back(arguments);
        // The entry disappears while its own function is still running, so call() must not rely on
        // it afterwards. This call still answers true; the next finds nothing.
        HostCall::instance().unregisterMethod(kBridge, "doLog", "(III)V");
    }));
    EXPECT_TRUE(host.call(kBridge, "doLog", "(III)V", {1, 0, 0}));
    EXPECT_FALSE(host.call(kBridge, "doLog", "(III)V", {2, 0, 0}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(received.size(), 1u);
}

}  // namespace
