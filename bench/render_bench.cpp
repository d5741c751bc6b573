// Draws N moving, spinning 16 x 16 sprites spread over 8 textures on the
// software renderer, through the engine's visit and draw and through a raw
// baseline that builds the same vertices and sends them straight to
// SDL_RenderGeometry, one call per texture. The last two lines compare the
// two at 2000 sprites: rasterised, the fastest repetition of each; the CPU
// side alone, the fastest frame of each over many short turns taken in
// alternation.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kTextureCount = 8;
constexpr int kSpriteSize = 16;
constexpr float kWidth = 800.0f;
constexpr float kHeight = 480.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

SDL_Surface* makeSurface(int index) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA32);
    const auto shade = static_cast<Uint8>(60 + 24 * index);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, static_cast<Uint8>(255 - shade), 128, 255));
    SDL_Rect dot{4, 4, 8, 8};
    SDL_FillRect(s, &dot, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    return s;
}

// The same picture as an engine image.
eng::Image makeImage(int index) {
    SDL_Surface* s = makeSurface(index);
    eng::Image image(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(image.row(y), static_cast<const Uint8*>(s->pixels) + y * s->pitch, image.stride());
    }
    SDL_FreeSurface(s);
    return image;
}

// Where every sprite is and how it moves; both variants run the same motion.
class Swarm {
public:
    explicit Swarm(int count) : m_movers(static_cast<std::size_t>(count)) {
        unsigned seed = 12345;
        auto next = [&seed](float range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f * range;
        };
        for (Mover& m : m_movers) {
            m = {next(kWidth), next(kHeight), next(4.0f) - 2.0f, next(4.0f) - 2.0f, next(360.0f), next(6.0f) - 3.0f};
        }
    }

    void step() {
        for (Mover& m : m_movers) {
            m.x += m.vx;
            m.y += m.vy;
            if (m.x < 0.0f || m.x > kWidth) m.vx = -m.vx;
            if (m.y < 0.0f || m.y > kHeight) m.vy = -m.vy;
            m.angle += m.spin;
        }
    }

    struct Mover {
        float x, y, vx, vy, angle, spin;
    };
    const std::vector<Mover>& movers() const { return m_movers; }
    // Sprites are grouped by texture, as a game draws its batches.
    static int textureOf(std::size_t index, std::size_t count) {
        return static_cast<int>(index * kTextureCount / count);
    }

private:
    std::vector<Mover> m_movers;
};

// The engine's frame: move every sprite, then visit and draw the scene.
class EngineFrames {
public:
    EngineFrames(int count, eng::Renderer& renderer) : m_renderer(renderer), m_swarm(count) {
        for (int i = 0; i < kTextureCount; ++i) {
            m_textures.emplace_back(eng::Texture2D::createWithImage(makeImage(i), "t"));
        }
        for (std::size_t i = 0; i < m_swarm.movers().size(); ++i) {
            eng::Sprite* sprite = eng::Sprite::create(m_textures[Swarm::textureOf(i, m_swarm.movers().size())].get());
            m_scene->addChild(sprite);
            m_sprites.push_back(sprite);
        }
        eng::AutoreleasePool::instance().drain();
    }

    void frame() {
        m_swarm.step();
        for (std::size_t i = 0; i < m_sprites.size(); ++i) {
            const Swarm::Mover& m = m_swarm.movers()[i];
            m_sprites[i]->setPosition(m.x, m.y);
            m_sprites[i]->setRotation(m.angle);
        }
        m_renderer.beginFrame();
        m_scene->visit(m_renderer, m_renderer.designToOutput());
        m_renderer.endFrame();
    }

private:
    eng::Renderer& m_renderer;
    eng::Ref<eng::Scene> m_scene{eng::Scene::create()};
    std::vector<eng::Ref<eng::Texture2D>> m_textures;
    Swarm m_swarm;
    std::vector<eng::Sprite*> m_sprites;
};

void runEngineFrames(benchmark::State& state, eng::Renderer& renderer) {
    const int count = static_cast<int>(state.range(0));
    EngineFrames frames(count, renderer);
    for (auto _ : state) frames.frame();
    state.counters["sprites"] = count;
    state.counters["draw calls"] = static_cast<double>(renderer.drawCallCount());
}

void BM_Engine(benchmark::State& state) {
    auto renderer = eng::SoftwareRenderer::create(static_cast<int>(kWidth), static_cast<int>(kHeight));
    runEngineFrames(state, *renderer);
    benchmark::DoNotOptimize(renderer->pixelAt(0, 0));
}

// The engine's own share of a frame: the same work without rasterising.
void BM_EngineNullRenderer(benchmark::State& state) {
    eng::NullRenderer renderer;
    runEngineFrames(state, renderer);
    benchmark::DoNotOptimize(renderer.quadCount());
}

// The same frame written by hand: corners computed in output pixels (the
// backend's format), grouped by texture.
class HandVertices {
public:
    explicit HandVertices(int count) {
        for (int quad = 0; quad < count; ++quad) {
            const int b = quad * 4;
            m_indices.insert(m_indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }

    void build(const Swarm& swarm) {
        constexpr float kHalf = kSpriteSize * 0.5f;
        constexpr float kCorners[4][4] = {{-kHalf, -kHalf, 0, 1}, {kHalf, -kHalf, 1, 1}, {-kHalf, kHalf, 0, 0},
                                          {kHalf, kHalf, 1, 0}};
        for (auto& list : m_vertices) list.clear();
        const std::size_t total = swarm.movers().size();
        for (std::size_t i = 0; i < total; ++i) {
            const Swarm::Mover& m = swarm.movers()[i];
            const float radians = m.angle * kDegreesToRadians;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            std::vector<SDL_Vertex>& list = m_vertices[Swarm::textureOf(i, total)];
            for (const auto& corner : kCorners) {
                // Clockwise rotation in y-up space, then flipped to y-down pixels.
                const float x = m.x + c * corner[0] + s * corner[1];
                const float y = m.y - s * corner[0] + c * corner[1];
                list.push_back({{x, kHeight - y}, {255, 255, 255, 255}, {corner[2], corner[3]}});
            }
        }
    }

    const std::vector<SDL_Vertex>& verticesOf(int texture) const { return m_vertices[texture]; }
    const int* indices() const { return m_indices.data(); }

private:
    std::array<std::vector<SDL_Vertex>, kTextureCount> m_vertices;
    std::vector<int> m_indices;
};

// The hand-built frame sent straight to SDL_RenderGeometry, one call per
// texture.
void BM_Raw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kWidth), static_cast<int>(kHeight), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    std::array<SDL_Texture*, kTextureCount> textures{};
    for (int i = 0; i < kTextureCount; ++i) {
        SDL_Surface* s = makeSurface(i);
        textures[i] = SDL_CreateTextureFromSurface(sdl, s);
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    Swarm swarm(count);
    HandVertices hand(count);
    for (auto _ : state) {
        swarm.step();
        hand.build(swarm);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int t = 0; t < kTextureCount; ++t) {
            const std::vector<SDL_Vertex>& vertices = hand.verticesOf(t);
            const auto n = static_cast<int>(vertices.size());
            if (n > 0) SDL_RenderGeometry(sdl, textures[t], vertices.data(), n, hand.indices(), n / 4 * 6);
        }
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(static_cast<const uint32_t*>(target->pixels)[0]);
    }
    state.counters["sprites"] = count;
    state.counters["draw calls"] = kTextureCount;
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// The CPU side of the raw baseline alone: the vertices ready for the
// backend, nothing rasterised. The engine's counterpart is
// BM_EngineNullRenderer.
class HandFrames {
public:
    explicit HandFrames(int count) : m_swarm(count), m_hand(count) {}

    void frame() {
        m_swarm.step();
        m_hand.build(m_swarm);
        benchmark::DoNotOptimize(m_hand.verticesOf(0).data());
        benchmark::ClobberMemory();
    }

private:
    Swarm m_swarm;
    HandVertices m_hand;
};

void BM_HandVertices(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HandFrames frames(count);
    for (auto _ : state) frames.frame();
    state.counters["sprites"] = count;
}

// Other work on the machine only ever adds time, and it comes and goes: the
// repetitions of both variants are interleaved (see main) and the ratio
// compares the fastest repetition of each.
constexpr const char* kFastest = "min";

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics(kFastest, fastest);
}
BENCHMARK(BM_Engine)->Apply(sizes);
BENCHMARK(BM_Raw)->Apply(sizes);
BENCHMARK(BM_EngineNullRenderer)->Apply(sizes);
BENCHMARK(BM_HandVertices)->Apply(sizes);

// Prints as usual and keeps each fastest time per frame for the ratio,
// under "function/sprites".
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the ratio line stays clean of colour codes.
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == kFastest && !run.error_occurred) {
                m_times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& times() const { return m_times; }

private:
    std::map<std::string, double> m_times;
};

// One ratio line over the fastest runs at 2000 sprites; false when either
// was not run (e.g. left out by a filter).
bool printRatio(const std::map<std::string, double>& times, const char* label, const std::string& engine,
                const std::string& baseline) {
    const auto engineTime = times.find(engine + "/2000");
    const auto baselineTime = times.find(baseline + "/2000");
    if (engineTime == times.end() || baselineTime == times.end() || baselineTime->second <= 0.0) {
        std::printf("%s at 2000 sprites: not measured (both runs at 2000 are needed)\n", label);
        return false;
    }
    std::printf("%s at 2000 sprites: %.2f\n", label, engineTime->second / baselineTime->second);
    return true;
}

// The CPU sides' ratio from turns of a few frames each, the engine's and the
// hand's in alternation: load that comes and goes falls on both alike, and
// the fastest turn of each is the one it left alone.
constexpr int kPairedSprites = 2000;
constexpr int kTurns = 300;
constexpr int kFramesPerTurn = 10;

template <class Frames>
double secondsPerFrame(Frames& frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerTurn; ++i) frames.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFramesPerTurn;
}

void printPairedCpuRatio() {
    eng::NullRenderer renderer;
    EngineFrames engine(kPairedSprites, renderer);
    HandFrames hand(kPairedSprites);
    double fastestEngine = secondsPerFrame(engine);
    double fastestHand = secondsPerFrame(hand);
    for (int turn = 0; turn < kTurns; ++turn) {
        fastestEngine = std::min(fastestEngine, secondsPerFrame(engine));
        fastestHand = std::min(fastestHand, secondsPerFrame(hand));
    }
    std::printf("cpu ratio engine/hand at %d sprites: %.2f (fastest frames %.1f us / %.1f us, %d turns each)\n",
                kPairedSprites, fastestEngine / fastestHand, fastestEngine * 1e6, fastestHand * 1e6, kTurns);
}

}  // namespace

int main(int argc, char** argv) {
    // Interleaving is the default here; a later flag on the command line wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc + 1);  // with argv's closing null
    args.insert(args.begin() + 1, interleave.data());
    int count = argc + 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool raster = printRatio(reporter.times(), "ratio engine/raw", "BM_Engine", "BM_Raw");
    printPairedCpuRatio();
    return raster ? 0 : 1;
}
