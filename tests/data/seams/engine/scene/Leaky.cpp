#include "engine/scene/Node.h"

#include <SDL.h>
#include <vector>
