/*
 * Checks which host calls CallJava makes, using callbacks registered with the shared eng::HostCall
 * instance. A test first offers a method name and signature, then runs CallJava, then compares
 * what the callback stored in calls. Registrations belong to the whole process, so the fixture
 * removes them after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/CallJava.h"
#include "engine/platform/HostCall.h"

namespace {

class CallJavaTest : public ::testing::Test {
protected:
    // The registered callbacks capture the fixture, so they must be gone before it is destroyed; a
    // later host call would otherwise write into a dead object.
    void TearDown() override { eng::HostCall::instance().unregisterAll(); }

    void offer(const char* method, const char* signature) {
        // The callback keeps the raw method pointer, so the text has to outlive the registration,
        // as string literals do.
        eng::HostCall::instance().registerMethod(CallJava::s_cls_NativeCallJava, method, signature,
                                                 [this, method](const eng::HostCall::Arguments& arguments) {
                                                     calls.push_back({method, arguments});
                                                 });
    }

    struct Call {
        std::string method;
        eng::HostCall::Arguments arguments;
    };
    std::vector<Call> calls;
};

TEST_F(CallJavaTest, UsageReportsCarryThreeIntsWithZerosForWhatIsNotGiven) {
    offer("doLog", "(III)V");
    CallJava::doLog(104);
    CallJava::doLog(3, 7, 9);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, (eng::HostCall::Arguments{104, 0, 0}));
    EXPECT_EQ(calls[1].arguments, (eng::HostCall::Arguments{3, 7, 9}));
}

TEST_F(CallJavaTest, IntModeSelectsHowManyIntsAreSent) {
    offer("one", "(I)V");
    offer("two", "(II)V");
    offer("three", "(III)V");
    struct Case {
        int intMode;
        const char* method;
        const char* signature;
        eng::HostCall::Arguments expected;
    };
    // The number of ints sent is intMode plus one: mode 1 sends {1, 2} and drops thirdInt,
    // although the param holds all three.
    const Case cases[] = {{0, "one", "(I)V", {1}}, {1, "two", "(II)V", {1, 2}}, {2, "three", "(III)V", {1, 2, 3}}};
    for (const Case& c : cases) {
        calls.clear();
        CallJava::CallJavaParam param;
        param.firstInt = 1;
        param.secondInt = 2;
        param.thirdInt = 3;
        param.intMode = c.intMode;
        param.methodName = c.method;
        param.signature = c.signature;
        CallJava::callJava(param);
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].arguments, c.expected) << c.method;
    }
}

TEST_F(CallJavaTest, ToastSendsTheTextAndTheFlagOnceEvenWhenEmpty) {
    offer("toast", "(Ljava/lang/String;Z)V");
    CallJava::toast("购买成功", false);
    CallJava::toast("", false);
    // A null text arrives at the host as an empty string, and the call is still made.
    CallJava::toast(nullptr, true);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments, (eng::HostCall::Arguments{std::string("购买成功"), false}));
    EXPECT_EQ(calls[1].arguments, (eng::HostCall::Arguments{std::string(""), false}));
    EXPECT_EQ(calls[2].arguments, (eng::HostCall::Arguments{std::string(""), true}));
}

TEST_F(CallJavaTest, MethodsTheHostDoesNotOfferDoNothing) {
    offer("doLog", "(II)V");  // same name, other signature
    CallJava::doLog(1);
    CallJava::toast("x", false);
    CallJava::CallJavaParam missingName;
    CallJava::callJava(missingName);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
