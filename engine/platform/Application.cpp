/*
 * Keeps a pointer to the most recently constructed application, which clears it on destruction
 * only if still current.
 */
#include "engine/platform/Application.h"

namespace eng {

namespace {
Application* s_instance = nullptr;
}

Application::Application() {
    s_instance = this;
}

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::instance() {
    return s_instance;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

}  // namespace eng
