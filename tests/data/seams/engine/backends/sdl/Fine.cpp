#include <SDL.h>
#include <thread>
