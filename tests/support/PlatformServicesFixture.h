#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

// Installs a test's own platform services and puts the build's back when
// the test ends.
class PlatformServicesTest : public ::testing::Test {
protected:
    PlatformServicesTest() : m_kept(eng::Platform::services()) {}
    ~PlatformServicesTest() override { eng::Platform::install(m_kept); }

private:
    eng::PlatformServices m_kept;
};
