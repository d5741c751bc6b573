#pragma once

#include <string>

#include "tests/support/CoreFixture.h"

// The core's clean world plus empty content caches and an override folder
// of the test's own ("sdcard/" in its temporary folder).
class ContentFixture : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the override folder.
    void writeOverrideFile(const std::string& name, const std::string& text);
    void removeOverrideFile(const std::string& name);
    std::string overrideFolder() const;

    static void clearCaches();
    static std::string xmlDocument(const std::string& body);
};
