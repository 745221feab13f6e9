#include "scene/TParticleSystem.h"

TParticleSystem* ParticleSystem = nullptr;
