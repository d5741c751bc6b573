#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"

// A fresh folder for one test's files, removed with its contents afterwards.
// It can stand in as the content root for its lifetime.
class TempFolder {
public:
    // Picture colours, packed as 0xRRGGBBAA.
    static constexpr uint32_t kRed = 0xFF0000FF;
    static constexpr uint32_t kGreen = 0x00FF00FF;
    static constexpr uint32_t kBlue = 0x0000FFFF;

    // Who may enter the folder: its owner, or also a test's child process
    // that dropped to the user nobody.
    enum class Reach { Owner, Everyone };

    explicit TempFolder(Reach reach = Reach::Owner) : m_path(make("lastwall-test-", reach)) {}

    // A new folder named after the running test, e.g.
    // lastwall-core-Suite-Test_0-Ab12Cd: a parameterised test's "/" becomes
    // "_", so that the folder is one folder in the temporary folder and
    // goes whole when it is removed. The caller removes it.
    static std::filesystem::path forRunningTest(const std::string& prefix, Reach reach = Reach::Owner) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return named(prefix + test->test_suite_name() + "-" + test->name() + "-", reach);
    }
    // The same with a name of the caller's.
    static std::filesystem::path named(std::string name, Reach reach = Reach::Owner) {
        std::replace(name.begin(), name.end(), '/', '_');
        return make(name, reach);
    }

    // A folder others may pass through: each folder of its path lets
    // others in. The temporary folder, unless it is a private one (TMPDIR
    // made by mktemp -d), else /tmp, else /var/tmp.
    static std::filesystem::path reachableByEveryone() {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (const std::filesystem::path& base : {temp, std::filesystem::path("/tmp"), std::filesystem::path("/var/tmp")}) {
            if (everyoneMayPass(base)) return base;
        }
        return temp;
    }
    ~TempFolder() {
        if (m_isContentRoot) eng::FileUtils::instance().setContentRoot(m_savedRoot);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Until this folder goes, content names resolve inside it.
    void becomeContentRoot() {
        if (!m_isContentRoot) m_savedRoot = eng::FileUtils::instance().contentRoot();
        m_isContentRoot = true;
        eng::FileUtils::instance().setContentRoot(m_path);
    }

    const std::string& path() const { return m_path; }
    std::string pathOf(const std::string& name) const { return m_path + "/" + name; }

    // Writes the bytes under the relative name, making its folders; returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = pathOf(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    // A picture whose left half is `left` and right half `right` (RGBA).
    std::string writePicture(const std::string& name, int width, int height, uint32_t left, uint32_t right,
                             bool jpeg = false) const {
        const std::filesystem::path file = pathOf(name);
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw std::runtime_error(SDL_GetError());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) setPixel(surface, x, y, x < width / 2 ? left : right);
        }
        const int status = jpeg ? IMG_SaveJPG(surface, file.c_str(), 95) : IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        if (status != 0) throw std::runtime_error(IMG_GetError());
        return file.string();
    }

    // The pixel's RGBA components packed as 0xRRGGBBAA.
    static uint32_t pixel(const eng::Image& image, int x, int y) {
        const eng::Color4B p = image.pixel(x, y);
        return uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a;
    }
    // A picture's pixel, wherever it keeps its pixels (its own or a page's).
    static uint32_t pixel(const eng::Texture2D* texture, int x, int y) {
        return pixel(texture->drawTexture()->image(), texture->originX() + x, texture->originY() + y);
    }

private:
    static std::filesystem::path make(const std::string& name, Reach reach) {
        const std::filesystem::path base =
                reach == Reach::Everyone ? reachableByEveryone() : std::filesystem::temp_directory_path();
        std::string pattern = (base / (name + "XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder in " + base.string());
        // mkdtemp lets its owner alone in.
        if (reach == Reach::Everyone) {
            std::filesystem::permissions(pattern, std::filesystem::perms::others_read | std::filesystem::perms::others_exec |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::group_exec,
                                         std::filesystem::perm_options::add);
        }
        return pattern;
    }

    static bool everyoneMayPass(const std::filesystem::path& folder) {
        std::error_code failed;
        std::filesystem::path at = std::filesystem::canonical(folder, failed);
        if (failed) return false;
        for (;; at = at.parent_path()) {
            const std::filesystem::file_status status = std::filesystem::status(at, failed);
            if (failed || (status.permissions() & std::filesystem::perms::others_exec) == std::filesystem::perms::none) {
                return false;
            }
            if (at == at.root_path()) return true;
        }
    }

    static void setPixel(SDL_Surface* surface, int x, int y, uint32_t rgba) {
        auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        p[0] = uint8_t(rgba >> 24);
        p[1] = uint8_t(rgba >> 16);
        p[2] = uint8_t(rgba >> 8);
        p[3] = uint8_t(rgba);
    }

    std::string m_path;
    std::string m_savedRoot;
    bool m_isContentRoot = false;
};
