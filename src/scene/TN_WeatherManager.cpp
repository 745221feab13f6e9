#include "scene/TN_WeatherManager.h"

TN_WeatherManager* WeatherManager = nullptr;

void UpdateWeatherForMap(uint16_t /*map*/) {}

bool MapHasWeather(uint16_t /*map*/) { return false; }
