// libFuzzer target for one content reader, chosen at build time by
// LASTWALL_FUZZ_READER (a ContentReaderHarness::Reader name). Any input
// that breaks a reader's promise stops the run with the problem printed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/resources/FileUtils.h"
#include "tests/support/ContentReaderHarness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No content files: the tables start from their built-in values.
    eng::FileUtils::instance().setContentRoot("/nonexistent-lastwall-content");
    eng::FileUtils::instance().setOverrideFolder("/nonexistent-lastwall-override/");
    Bullet::initAllBullets();
    Enemy::initAllEnemys();
    Weapon::initAllWeapons();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ContentReaderHarness::Problems problems =
        ContentReaderHarness::feed(ContentReaderHarness::Reader::LASTWALL_FUZZ_READER, bytes);
    for (const std::string& problem : problems) std::fprintf(stderr, "reader broke its promise: %s\n", problem.c_str());
    if (!problems.empty()) std::abort();
    return 0;
}
