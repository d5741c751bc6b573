// Loading costs of content: sheet descriptions, XML content and pictures
// decoded on the main thread against the worker threads.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/SaxParser.h"
#include "engine/resources/TextureCache.h"

namespace {

// Times parsing on text built in memory, so no file reading counts there, and picture loading on
// PNG files written to a temporary folder. Both picture benchmarks share that folder, which is
// made on first use and becomes the content root, so pictures are asked for by bare name. Each
// pass loads the same set and then empties the texture cache with the clock stopped, which lets
// the next pass start cold and keeps the two figures comparable.
constexpr int kPictures = 16;
constexpr int kPictureSide = 512;

// Lays the frames out in rows of 32 cells, 64 pixels each, which fills the 2048 width exactly:
// frame 33 lands at x 64, y 64. With 400 frames the last one is at x 960, y 768; past 1024 frames
// the rows would run below the stated height.
std::string sheetWithFrames(int count) {
    std::string text = "<plist version=\"1.0\"><dict><key>texture</key><string>frames/enemy_01.png</string>"
                       "<key>width</key><integer>2048</integer><key>height</key><integer>2048</integer>"
                       "<key>frames</key><dict>\n";
    for (int i = 0; i < count; ++i) {
        text += "<key>enemy_01_walk_side_" + std::to_string(i) + ".png</key><dict><key>x</key><integer>" +
                std::to_string(i % 32 * 64) + "</integer><key>y</key><integer>" + std::to_string(i / 32 * 64) +
                "</integer><key>w</key><integer>64</integer><key>h</key><integer>64</integer></dict>\n";
    }
    return text + "</dict></dict></plist>";
}

// Does next to nothing per callback, so the time measured is the parser's own.
class NullDelegate : public eng::SaxDelegate {
public:
    void startElement(const char*, const char**) override { ++elements; }
    void endElement(const char*) override {}
    void textHandler(const char*, int length) override { textBytes += length; }
    long elements = 0;
    long textBytes = 0;
};

// Pictures written once into a temporary content root, removed at exit.
class PictureFolder {
public:
    PictureFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern must end with them and
        // be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPictureSide, kPictureSide, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        // The unsigned product wraps, and the odd multiplier gives every pixel a different value,
        // so the PNG decoder gets noise instead of a flat colour. One running index works because
        // a row of 512 four-byte pixels needs no padding.
        for (int i = 0; i < kPictureSide * kPictureSide; ++i) pixels[i] = static_cast<Uint32>(i * 2654435761u);
        for (int i = 0; i < kPictures; ++i) IMG_SavePNG(surface, (m_path + "/" + name(i)).c_str());
        SDL_FreeSurface(surface);
        eng::FileUtils::instance().setContentRoot(m_path);
    }
    ~PictureFolder() { std::filesystem::remove_all(m_path); }
    static std::string name(int i) { return "picture_" + std::to_string(i) + ".png"; }

private:
    std::string m_path;
};

// The folder is built on the first call and deleted at program exit; a run of the parsing
// benchmarks alone never creates it.
PictureFolder& pictures() {
    static PictureFolder folder;
    return folder;
}

void BM_PlistSheet(benchmark::State& state) {
    const std::string sheet = sheetWithFrames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        eng::PlistValue root = eng::PlistReader::parse(sheet.data(), sheet.size());
        benchmark::DoNotOptimize(root);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sheet.size()));
}
BENCHMARK(BM_PlistSheet)->Arg(400);

void BM_SaxWaves(benchmark::State& state) {
    std::string document = "<LevelWaves>";
    // Stops at the first record that reaches 1 MiB, so the document ends slightly above that size.
    while (document.size() < (1u << 20)) {
        document += "<Wave><Delay>2.5</Delay><WaveSub><WaveOrder><Type>3</Type><Count>12</Count></WaveOrder></WaveSub></Wave>\n";
    }
    document += "</LevelWaves>";
    for (auto _ : state) {
        NullDelegate delegate;
        benchmark::DoNotOptimize(eng::SaxParser::parse(delegate, document.data(), document.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_SaxWaves);

void BM_LoadPicturesOnMainThread(benchmark::State& state) {
    // Called for its side effect: the files and the content root must be in place before the timed
    // loop.
    pictures();
    eng::TextureCache& cache = eng::TextureCache::instance();
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) benchmark::DoNotOptimize(cache.addImage(PictureFolder::name(i)));
        state.PauseTiming();
        cache.removeAllTextures();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPictures);
}
BENCHMARK(BM_LoadPicturesOnMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// Queue every picture, then step the director until all have arrived.
void BM_LoadPicturesOnWorkers(benchmark::State& state) {
    pictures();
    eng::TextureCache& cache = eng::TextureCache::instance();
    eng::Director::instance().runWithScene(eng::Scene::create());
    for (auto _ : state) {
        int arrived = 0;
        // The callbacks refer to a local of this iteration, so the wait below must last until all
        // 16 have run.
        for (int i = 0; i < kPictures; ++i) cache.addImageAsync(PictureFolder::name(i), [&arrived](eng::Texture2D*) { ++arrived; });
        while (arrived < kPictures) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
        state.PauseTiming();
        cache.removeAllTextures();
        state.ResumeTiming();
    }
    eng::Director::instance().reset();
    state.SetItemsProcessed(state.iterations() * kPictures);
}
// Wall time is needed here, since the main thread's CPU time would leave out the decoding done by
// the workers.
BENCHMARK(BM_LoadPicturesOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
