#include "windows/Tqo_CachePictures.h"

Tqo_CachePictures* CachePictures = nullptr;
