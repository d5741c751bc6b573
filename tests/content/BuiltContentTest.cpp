// Checks the generated content folder against the manifest: every picture
// decodes at its size, every sheet's description matches its atlas, every
// sound is an MP3 of a sensible length, every data file is copied as written.
#include "design/Battlefields.h"
#include "tests/support/ContentFolders.h"
#include "tools/contentgen/PanelAreas.h"
#include "engine/resources/PlistReader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string and no error, so a caller has to notice the
// failure by its own checks.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Decoded {
    int width = -1;
    int height = -1;
    std::string error;
};

// On failure the size stays at -1 and the error holds SDL_image's message; an empty error is how
// callers recognise success. The surface is freed here, so only the numbers outlive the call.
Decoded decode(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return Decoded{-1, -1, IMG_GetError()};
    Decoded result{surface->w, surface->h, ""};
    SDL_FreeSurface(surface);
    return result;
}

// MPEG-1 layer III constant bit rate: the first frame header gives the rate.
double mp3Seconds(const std::string& bytes) {
    static const int kKbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kKbpsMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // Looks for the frame sync, eleven set bits in a row across two bytes. Whatever stands before
    // the first match, such as a tag, is skipped and also left out of the length.
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        if (b(0) != 0xff || (b(1) & 0xe0) != 0xe0) continue;
        // Both version bits set mean MPEG-1; every other value reads the lower rates of the second
        // table.
        const bool mpeg1 = (b(1) & 0x18) == 0x18;
        // A named pointer: g++ 12 with the sanitizers misreads an array
        // subscript applied straight to a conditional of two arrays.
        const int* rates = mpeg1 ? kKbps : kKbpsMpeg2;
        const int kbps = rates[b(2) >> 4];
        // The first and last entries of both tables are 0 because they name no usable rate.
        // Leaving here avoids a division by zero, and -1 fails the lower bound for music and
        // effects alike.
        if (kbps == 0) return -1;
        // Bits divided by bits per second. A third header byte of 0x90 gives index 9, which is 128
        // kbps in MPEG-1; 16000 bytes from there on are 128000 bits, or 1 second.
        return (bytes.size() - i) * 8.0 / (kbps * 1000.0);
    }
    return -1;
}

}  // namespace

TEST(BuiltContentTest, EveryPictureDecodesAtItsManifestSize) {
    // Without a lower bound, a manifest that lost its pictures would pass, since the loop would
    // have nothing to check.
    ASSERT_GT(shippedManifest().pictures().size(), 200u);
    for (const contentgen::PictureEntry& picture : shippedManifest().pictures()) {
        const Decoded decoded = decode(kBuiltContent + "/" + picture.file);
        ASSERT_TRUE(decoded.error.empty()) << picture.file << ": " << decoded.error;
        EXPECT_EQ(decoded.width, picture.width) << picture.file;
        EXPECT_EQ(decoded.height, picture.height) << picture.file;
    }
}

TEST(BuiltContentTest, EverySheetDescribesItsAtlasAndEveryFrameInsideIt) {
    ASSERT_EQ(shippedManifest().sheets().size(), 27u);
    for (const contentgen::SheetEntry& sheet : shippedManifest().sheets()) {
        SCOPED_TRACE(sheet.plist);
        const std::string text = readBytes(kBuiltContent + "/" + sheet.plist);
        std::string error;
        const eng::PlistValue root = eng::PlistReader::parse(text.data(), text.size(), &error);
        ASSERT_EQ(root.type(), eng::PlistValue::Type::Dict) << error;
        EXPECT_EQ(root["texture"].asString(), sheet.atlas);
        const Decoded atlas = decode(kBuiltContent + "/" + sheet.atlas);
        ASSERT_TRUE(atlas.error.empty()) << atlas.error;
        EXPECT_EQ(root["width"].asInteger(), atlas.width);
        EXPECT_EQ(root["height"].asInteger(), atlas.height);
        const eng::PlistValue& frames = root["frames"];
        ASSERT_EQ(frames.type(), eng::PlistValue::Type::Dict);
        // Equal counts, together with the lookup of each name below, leave no room for an extra
        // frame in the sheet, as long as the manifest's names are distinct.
        EXPECT_EQ(frames.asDict().size(), sheet.frames.size()) << "the sheet holds exactly the manifest's frames";
        struct Box { long long x, y, w, h; };
        std::vector<Box> boxes;
        for (const contentgen::FrameEntry& frame : sheet.frames) {
            const eng::PlistValue& f = frames[frame.name];
            ASSERT_EQ(f.type(), eng::PlistValue::Type::Dict) << frame.name << " missing";
            // No valid box holds a -1: as x or y it fails the bounds below, where a 0 would pass
            // for a real position.
            const Box box{f["x"].asInteger(-1), f["y"].asInteger(-1), f["w"].asInteger(-1), f["h"].asInteger(-1)};
            EXPECT_EQ(box.w, frame.width) << frame.name;
            EXPECT_EQ(box.h, frame.height) << frame.name;
            EXPECT_GE(box.x, 0) << frame.name;
            EXPECT_GE(box.y, 0) << frame.name;
            // The far edge may equal the atlas size, as it is one past the last pixel: x 90 with
            // width 10 just fits an atlas 100 wide.
            EXPECT_LE(box.x + box.w, atlas.width) << frame.name;
            EXPECT_LE(box.y + box.h, atlas.height) << frame.name;
            for (const Box& other : boxes) {
                // Two boxes are apart when one ends at or before the start of the other on either
                // axis, so neighbours may share an edge: x 0 with width 10 beside x 10 passes.
                // Comparing only with the frames already seen meets each pair once.
                const bool apart = box.x + box.w <= other.x || other.x + other.w <= box.x ||
                                   box.y + box.h <= other.y || other.y + other.h <= box.y;
                EXPECT_TRUE(apart) << frame.name << " overlaps another frame";
            }
            boxes.push_back(box);
        }
    }
}

TEST(BuiltContentTest, EverySoundIsAnMp3OfALengthFitForItsUse) {
    // The count is exact, so adding or removing a sound means changing this number too, as with
    // the sheets above.
    ASSERT_EQ(shippedManifest().audio().size(), 25u);
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        const double seconds = mp3Seconds(readBytes(kBuiltContent + "/" + audio.file));
        if (audio.music) {
            EXPECT_GE(seconds, 30.0) << audio.file;
            EXPECT_LE(seconds, 90.0) << audio.file;
        } else {
            // Effects are short; the longest, the bombardments, play while a
            // battle holds them on for 4.2 or 6.2 s.
            EXPECT_GT(seconds, 0.05) << audio.file;
            EXPECT_LT(seconds, 6.5) << audio.file;
        }
    }
}

TEST(BuiltContentTest, EveryDataFileIsCopiedAsWritten) {
    for (const std::string& name : shippedManifest().data()) {
        const std::string source = kContentSource + "/" + name;
        // The source is checked first because two unreadable files would both read as empty and
        // compare equal.
        ASSERT_TRUE(std::filesystem::is_regular_file(source)) << name << " is missing from content/";
        // Comparing inside EXPECT_TRUE keeps a failure down to the file's name; EXPECT_EQ would
        // print both contents.
        EXPECT_TRUE(readBytes(kBuiltContent + "/" + name) == readBytes(source))
            << name << " differs from content/" << name;
    }
}

namespace {

// Returns a surface the caller must free, or null when loading or converting fails. The conversion
// fixes the bytes of a pixel in the order red, green, blue, alpha, whatever the file held, and
// pixelAt and the alpha tests at index 3 depend on that.
SDL_Surface* loadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Rows lie pitch bytes apart, which can be more than width * 4. Nothing checks the bounds, so x
// and y must lie inside the surface.
const unsigned char* pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

// The weapons list's rows are one plate with a name and a dark square for
// the gun's or the bomb's picture: around the square every row is the same
// plate, so a picture that sticks out of its square shows as a difference
// from the first row there.
TEST(BuiltContentTest, EveryWeaponRowsPictureStaysInsideItsSquare) {
    std::vector<std::string> rows;
    for (int gun = 1; gun <= 10; ++gun) rows.push_back("weapons/w_" + std::string(gun < 10 ? "0" : "") + std::to_string(gun) + ".png");
    rows.push_back("weapons/ws_01.png");
    rows.push_back("weapons/ws_02.png");
    SDL_Surface* first = loadRgba(kBuiltContent + "/" + rows.front());
    ASSERT_NE(first, nullptr) << rows.front() << ": " << IMG_GetError();
    const contentgen::PanelArea& square = contentgen::kWeaponRowIconArea;
    const auto inSquare = [&](int x, int y) {
        return x >= square.x && x < square.x + square.width && y >= square.y && y < square.y + square.height;
    };
    for (const std::string& row : rows) {
        SDL_Surface* picture = loadRgba(kBuiltContent + "/" + row);
        ASSERT_NE(picture, nullptr) << row << ": " << IMG_GetError();
        ASSERT_EQ(picture->w, first->w);
        ASSERT_EQ(picture->h, first->h);
        int differing = 0;
        std::string firstPlace;
        // From just right of the name to the picture's right edge.
        for (int y = 0; y < picture->h; ++y) {
            for (int x = static_cast<int>(square.x) - 1; x < picture->w; ++x) {
                if (inSquare(x, y)) continue;
                const unsigned char* a = pixelAt(picture, x, y);
                const unsigned char* b = pixelAt(first, x, y);
                int most = 0;
                for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[c] - b[c]));
                if (most <= 12) continue;
                if (differing++ == 0) firstPlace = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        EXPECT_EQ(differing, 0) << row << " leaves its square, first at " << firstPlace;
        SDL_FreeSurface(picture);
    }
    SDL_FreeSurface(first);
}

// Zombies walk behind a mask, so it must show exactly what the battlefield
// picture shows under its opaque pixels.
TEST(BuiltContentTest, EveryMaskIsTheCutOutOfItsBattlefield) {
    for (int battlefield = 0; battlefield < design::kBattlefields; ++battlefield) {
        for (const design::Mask& place : design::masks(battlefield)) {
            SCOPED_TRACE(place.picture);
            char picture[32];
            std::snprintf(picture, sizeof picture, "maps/map_%02d.jpg", battlefield + 1);
            SDL_Surface* mask = loadRgba(kBuiltContent + "/" + place.picture);
            SDL_Surface* map = loadRgba(kBuiltContent + "/" + picture);
            ASSERT_TRUE(mask && map) << IMG_GetError();
            EXPECT_EQ(mask->w, place.width);
            EXPECT_EQ(mask->h, place.height);
            // The battle centres the mask on its place, the origin bottom-left.
            const int left = static_cast<int>(place.x) - mask->w / 2;
            const int top = 480 - static_cast<int>(place.y) - mask->h / 2;
            long opaque = 0;
            double difference = 0;
            for (int y = 0; y < mask->h; ++y) {
                for (int x = 0; x < mask->w; ++x) {
                    const unsigned char* m = pixelAt(mask, x, y);
                    const int mx = left + x, my = top + y;
                    if (m[3] != 255 || mx < 0 || my < 0 || mx >= map->w || my >= map->h) continue;
                    const unsigned char* b = pixelAt(map, mx, my);
                    difference += std::abs(m[0] - b[0]) + std::abs(m[1] - b[1]) + std::abs(m[2] - b[2]);
                    ++opaque;
                }
            }
            EXPECT_GT(opaque, mask->w * mask->h / 10) << "a mask must cover something";
            EXPECT_LT(difference / std::max(1L, opaque * 3), 12.0) << "mask differs from the picture it covers";
            SDL_FreeSurface(mask);
            SDL_FreeSurface(map);
        }
    }
}

namespace {

// The sides of a frame on which some pixel is this opaque or more: a drawing
// that reaches the border of its frame has been cut off by it.
constexpr int kCutAlpha = 96;

// Lists the sides whose outermost row or column has a pixel at or above the threshold, for
// instance " top left"; an empty string means the drawing keeps clear of its border. A pixel in a
// corner counts for both sides. The rectangle must lie inside the atlas and be at least one pixel
// wide and high, because the pixels are read unchecked.
std::string cutSides(SDL_Surface* atlas, long long left, long long top, long long w, long long h) {
    std::string sides;
    const auto opaque = [&](long long x, long long y) { return pixelAt(atlas, int(left + x), int(top + y))[3] >= kCutAlpha; };
    const auto anyOnRow = [&](long long y) {
        for (long long x = 0; x < w; ++x) if (opaque(x, y)) return true;
        return false;
    };
    const auto anyOnColumn = [&](long long x) {
        for (long long y = 0; y < h; ++y) if (opaque(x, y)) return true;
        return false;
    };
    if (anyOnRow(0)) sides += " top";
    if (anyOnRow(h - 1)) sides += " bottom";
    if (anyOnColumn(0)) sides += " left";
    if (anyOnColumn(w - 1)) sides += " right";
    return sides;
}

}  // namespace

TEST(BuiltContentTest, NoFrameIsCutOffByItsBordersUnlessMarkedToTouchThem) {
    int checked = 0;
    // Offenders from all the sheets are gathered here and reported in one failure, so a single run
    // names every frame to redraw.
    std::string cut;
    for (const contentgen::SheetEntry& sheet : shippedManifest().sheets()) {
        const std::string text = readBytes(kBuiltContent + "/" + sheet.plist);
        const eng::PlistValue root = eng::PlistReader::parse(text.data(), text.size(), nullptr);
        SDL_Surface* atlas = loadRgba(kBuiltContent + "/" + sheet.atlas);
        ASSERT_NE(atlas, nullptr) << sheet.atlas << ": " << IMG_GetError();
        for (const contentgen::FrameEntry& frame : sheet.frames) {
            // Marked frames are skipped before they are counted, so the minimum at the end also
            // fails if too many frames carry the mark.
            if (frame.touchesEdge) continue;
            const eng::PlistValue& f = root["frames"][frame.name];
            const std::string sides = cutSides(atlas, f["x"].asInteger(), f["y"].asInteger(), f["w"].asInteger(),
                                               f["h"].asInteger());
            if (!sides.empty()) cut += "\n  " + frame.name + ":" + sides;
            ++checked;
        }
        SDL_FreeSurface(atlas);
    }
    EXPECT_GT(checked, 400);
    EXPECT_TRUE(cut.empty()) << "frames whose drawing reaches their border:" << cut;
}

// The digit pictures are cut into ten equal cells by the labels that show
// numbers with them: a digit reaching its cell's border loses its outline.
TEST(BuiltContentTest, EveryDigitStaysInsideItsCell) {
    for (const char* strip : {"text/num_combo.png", "text/num_level.png", "text/num_game_result.png"}) {
        SDL_Surface* picture = loadRgba(kBuiltContent + "/" + strip);
        ASSERT_NE(picture, nullptr) << strip << ": " << IMG_GetError();
        // Division in whole numbers: a strip 300 wide has cells of 30, and digit 3 covers columns
        // 90 to 119. Columns left over by a width that is no multiple of ten are not examined.
        const int cell = picture->w / 10;
        for (int digit = 0; digit < 10; ++digit) {
            EXPECT_EQ(cutSides(picture, digit * cell, 0, cell, picture->h), "") << strip << " digit " << digit;
        }
        SDL_FreeSurface(picture);
    }
}

namespace {

double luma(SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    const unsigned char* p = pixelAt(s, x, y);
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// How sharply the picture changes across the outline of a rectangle given in
// design coordinates (origin bottom-left) moved by (dx, dy) pixels: the mean
// luma step over its four sides, the strongest within a pixel of each.
double edgeContrast(SDL_Surface* s, const design::Box& box, int dx, int dy) {
    const int left = static_cast<int>(box.x) + dx, right = static_cast<int>(box.x + box.w) + dx;
    const int top = static_cast<int>(480 - box.y - box.h) + dy, bottom = static_cast<int>(480 - box.y) + dy;
    double sum = 0;
    int count = 0;
    auto step = [&](int x0, int y0, int x1, int y1) { return std::abs(luma(s, x0, y0) - luma(s, x1, y1)); };
    for (int x = left; x < right; ++x) {
        double best = 0;
        for (int y : {top - 1, top, top + 1}) best = std::max(best, step(x, y - 1, x, y));
        sum += best;
        best = 0;
        for (int y : {bottom - 1, bottom, bottom + 1}) best = std::max(best, step(x, y - 1, x, y));
        sum += best;
        count += 2;
    }
    for (int y = top; y < bottom; ++y) {
        double best = 0;
        for (int x : {left - 1, left, left + 1}) best = std::max(best, step(x - 1, y, x, y));
        sum += best;
        best = 0;
        for (int x : {right - 1, right, right + 1}) best = std::max(best, step(x - 1, y, x, y));
        sum += best;
        count += 2;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

// The game stops bullets on the obstacle rectangles of design/Battlefields.h;
// the generator must draw its walls, fences and rocks on those same
// rectangles: the picture changes sharply along each one's outline, four
// times more than along the same outline laid anywhere else on the field.
TEST(BuiltContentTest, EveryBattlefieldShowsAnObstacleOnEachRectangleThatStopsBullets) {
    for (int battlefield = 0; battlefield < design::kBattlefields; ++battlefield) {
        char file[32];
        std::snprintf(file, sizeof file, "maps/map_%02d.jpg", battlefield + 1);
        SCOPED_TRACE(file);
        SDL_Surface* map = loadRgba(kBuiltContent + "/" + file);
        ASSERT_TRUE(map) << IMG_GetError();
        for (const design::Box& box : design::obstacles(battlefield)) {
            const double onIt = edgeContrast(map, box, 0, 0);
            std::vector<double> elsewhere;
            for (int y = 60; y < 400; y += 37) {
                for (int x = 0; x + box.w < 800; x += 41) {
                    elsewhere.push_back(edgeContrast(map, box, x - static_cast<int>(box.x), y - static_cast<int>(480 - box.y - box.h)));
                }
            }
            std::nth_element(elsewhere.begin(), elsewhere.begin() + elsewhere.size() / 2, elsewhere.end());
            const double off = elsewhere[elsewhere.size() / 2];
            EXPECT_GT(onIt, 4 * off) << "nothing drawn on the obstacle at " << box.x << "," << box.y << " " << box.w
                                     << "x" << box.h;
        }
        SDL_FreeSurface(map);
    }
}
