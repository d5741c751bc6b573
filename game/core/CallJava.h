#pragma once

// Calls to the static methods of the host application's bridge class: usage
// reports and toasts. A host that does not offer a method makes its call do
// nothing.
class CallJava {
public:
    static constexpr char s_cls_NativeCallJava[] = "org/lastwall/NativeBridge";
    static constexpr char s_method_doLog[] = "doLog";
    static constexpr char s_sig_doLog[] = "(III)V";
    static constexpr char s_method_toast[] = "toast";
    static constexpr char s_sig_toast[] = "(Ljava/lang/String;Z)V";

    // Usage report numbers.
    static constexpr int kReportMapsFromMainMenu = 0;
    static constexpr int kReportEndlessPressed = 104;
    static constexpr int kReportDailyTaskSeen = 105;

    struct CallJavaParam {
        int firstInt = 0;
        int secondInt = 0;
        int thirdInt = 0;
        // How many of the ints the call carries: 0 one, 1 two, 2 three.
        int intMode = 0;
        const char* className = s_cls_NativeCallJava;
        const char* methodName = nullptr;
        const char* signature = nullptr;
    };

    static void callJava(const CallJavaParam& param);
    // A usage report always carries three ints; callers that only have the
    // report number leave the others 0.
    static void doLog(int report, int second = 0, int third = 0);
    static void toast(const char* text, bool flag);
};
