#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/Manifest.h"

namespace contentgen {

struct GeneratorOptions {
    std::string sourceFolder;   // content/: the hand-written data files
    std::string outputFolder;   // build/content
    std::string previewFolder;  // build/content-preview; empty: no contact sheets
    int threads = 2;
};

// Makes every entry of the manifest under the output folder: draws pictures
// and sheets, synthesises and encodes sounds, copies data files, and writes
// the contact sheets. Groups whose inputs did not change are skipped.
class Generator {
public:
    // Written last, when everything else was made: the game takes a folder
    // holding it for built content (eng::BuiltContent reads it) and lays
    // out a picture it cannot load at the size given here.
    static constexpr const char* kBuiltManifest = "content.manifest";
    static constexpr const char* kBuiltManifestHeader = "# Last Wall built content 1";

    Generator(Manifest manifest, GeneratorOptions options);

    // Answers false after printing every failure.
    bool run();
    int producedCount() const { return m_produced; }
    int skippedCount() const { return m_skipped; }

private:
    struct Job {
        std::string group;
        std::uint64_t inputsHash;
        std::function<bool(std::string& error)> make;
    };

    void planPictures();
    void planSheets();
    void planAudio();
    void planData();
    bool runJobs();
    bool writeBuiltManifest() const;
    bool writePreviews() const;
    bool writePicturePreviews() const;
    bool writeSheetPreviews() const;
    std::string out(const std::string& name) const;
    std::uint64_t familyHash(const std::string& frameOrFile) const;

    Manifest m_manifest;
    GeneratorOptions m_options;
    std::vector<Job> m_jobs;
    std::vector<std::string> m_changedGroups;
    std::uint64_t m_coreHash = 0;
    std::uint64_t m_audioHash = 0;
    int m_produced = 0;
    int m_skipped = 0;
};

}  // namespace contentgen
