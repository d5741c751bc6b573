#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

struct SDL_Surface;

namespace eng {

// A decoded picture. Keeps its pixels (RGBA32) in memory so that render
// backends can create and re-create their own texture objects from it, for
// example after the graphics context was lost.
class Texture2D : public Object {
public:
    // Takes ownership of the surface, converting it to RGBA32 when needed.
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& name);
    ~Texture2D() override;

    // Textures alive in the process, for leak checks and soak runs.
    static std::size_t liveCount();

    const std::string& name() const { return m_name; }
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    Size contentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    SDL_Surface* surface() const { return m_surface; }

    // Bumped whenever the pixels change, so backends know to re-upload.
    unsigned generation() const { return m_generation; }

    // Swaps in new pixels (taking ownership, as createWithSurface does), for
    // pictures that are redrawn such as rendered text. False, and the old
    // pixels kept, when the surface is null or cannot be converted.
    bool replaceSurface(SDL_Surface* surface);

    // Told when a texture dies, so a backend can drop what it made from it.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void textureDestroyed(const Texture2D* texture) = 0;
    };
    static void addObserver(Observer* observer);
    static void removeObserver(Observer* observer);

private:
    Texture2D();

    std::string m_name;
    SDL_Surface* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    unsigned m_generation = 1;
};

}  // namespace eng
