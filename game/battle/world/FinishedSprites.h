#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class IGameWorld;

// Takes every sprite of the list that says it may go (`canRemove`) out of
// its layer and the list. Last first, as they were taken one by one; the
// layer and the list each close up once, however many go.
template <class Sprite>
void removeFinishedSprites(std::vector<eng::Ref<Sprite>>& sprites, eng::Node* layer, IGameWorld* world) {
    std::vector<eng::Node*> finished;
    std::vector<bool> goes(sprites.size());
    for (std::size_t i = sprites.size(); i-- > 0;) {
        if (!sprites[i]->canRemove(world)) continue;
        finished.push_back(sprites[i].get());
        goes[i] = true;
    }
    if (finished.empty()) return;
    layer->removeChildren(finished, true);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!goes[i]) sprites[kept++] = std::move(sprites[i]);
    }
    sprites.resize(kept);
}
