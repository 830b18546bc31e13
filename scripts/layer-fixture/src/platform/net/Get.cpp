#include <curl/curl.h>
#include <SDL2/SDL.h>
