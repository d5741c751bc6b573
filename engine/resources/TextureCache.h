#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture2D.h"

namespace eng {

// Pictures by name. Synchronous loading decodes at once; asynchronous
// loading decodes on worker threads and delivers each completion on the
// main thread during the scheduler step, one call per picture.
class TextureCache {
public:
    static TextureCache& instance();

    // Null when the picture is missing or cannot be decoded.
    Texture2D* addImage(const std::string& name);
    // The call-back receives the texture, or null when it failed.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> done);
    Texture2D* textureForName(const std::string& name) const;
    void removeTextureForName(const std::string& name);
    void removeAllTextures();
    // Blocks until the worker threads are idle; for shutdown and tests.
    void waitForAsyncLoads();
};

}  // namespace eng
