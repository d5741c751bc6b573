#pragma once

#include <string>

// Where a host finds the game's content when no folder is given: each host
// has its own answer (the desktop program the folder beside it, the web
// host the content its page fetched).
namespace ContentFolder {
std::string ofProgram();
}
