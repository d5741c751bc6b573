/*
 * Packs arguments for the host application's static methods and passes them on through HostCall.
 * The argument list has to match the signature string in number and type.
 */
#include "game/core/CallJava.h"

#include <string>

#include "engine/platform/HostCall.h"

void CallJava::callJava(const CallJavaParam& param) {
    if (param.className == nullptr || param.methodName == nullptr || param.signature == nullptr) return;
    // The first int is always sent; mode 2 passes both checks below and sends three.
    eng::HostCall::Arguments arguments{param.firstInt};
    if (param.intMode >= 1) arguments.emplace_back(param.secondInt);
    if (param.intMode >= 2) arguments.emplace_back(param.thirdInt);
    eng::HostCall::instance().call(param.className, param.methodName, param.signature, arguments);
}

void CallJava::doLog(int report, int second, int third) {
    CallJavaParam param;
    param.firstInt = report;
    param.secondInt = second;
    param.thirdInt = third;
    // The signature takes three ints, so all must be sent.
    param.intMode = 2;
    param.methodName = s_method_doLog;
    param.signature = s_sig_doLog;
    callJava(param);
}

void CallJava::toast(const char* text, bool flag) {
    // A null text goes out as an empty string, since a std::string cannot be built from null.
    const eng::HostCall::Arguments arguments{std::string(text != nullptr ? text : ""), flag};
    eng::HostCall::instance().call(s_cls_NativeCallJava, s_method_toast, s_sig_toast, arguments);
}
