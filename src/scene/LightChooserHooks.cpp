#include "scene/LightChooserHooks.h"

TLightChooserHooks LightChooserHooks;
