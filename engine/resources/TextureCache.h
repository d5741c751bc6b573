#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace eng {

class AsyncPictureLoader;

// Pictures by name. Synchronous loading decodes at once; asynchronous
// loading decodes on worker threads and delivers each completion on the
// main thread during the scheduler step, one call per picture. Names are
// content names resolved through FileUtils; textures are keyed by the
// resolved path, so a name and its full path find the same texture.
class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();

    // Null when the picture is missing or cannot be decoded (PNG and JPEG).
    Texture2D* addImage(const std::string& name);
    // The call-back receives the texture, or null when it failed. It runs
    // during a later Director step, also when the picture is already cached.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> done);
    Texture2D* textureForName(const std::string& name) const;
    void removeTextureForName(const std::string& name);
    void removeAllTextures();
    // Blocks until the worker threads are idle; for tests and recordings. The
    // completions still arrive during the next Director step.
    void waitForAsyncLoads();
    // Forgets every asynchronous request: queued pictures are not decoded,
    // those being decoded are waited for and freed, and no call-back asked
    // for so far ever runs. The director does this when it is reset, since
    // the call-backs belong to the scenes it let go.
    void dropAsyncLoads();

private:
    using Completion = std::function<void(Texture2D*)>;

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The requests for one picture while its answer is on its way.
    struct Waiting {
        std::string name;  // as the first request spelt it
        std::vector<Completion> completions;
    };

    Texture2D* store(const std::string& key, Image image, const std::string& name);
    Texture2D* cached(const std::string& key) const;
    void deliverOneFinished();
    void complete(const std::string& key, Texture2D* texture);

    std::unordered_map<std::string, Ref<Texture2D>> m_textures;
    std::unordered_map<std::string, Waiting> m_waiting;  // main thread only
    // Counts the drops, so that an answer posted before one is not given
    // to a request made after it.
    unsigned m_dropCount = 0;
    std::unique_ptr<AsyncPictureLoader> m_loader;
};

}  // namespace eng
