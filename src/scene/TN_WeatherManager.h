#pragma once
// The map weather: whether the current map shows weather, and the routines
// that start or stop it on a map change.
#include <cstdint>

class TN_WeatherManager {
 public:
  bool MapFlag = false;  // the current map has weather
};

extern TN_WeatherManager* WeatherManager;

// Starts or stops the map weather for a map.
void UpdateWeatherForMap(uint16_t map);
// Whether the map shows weather.
bool MapHasWeather(uint16_t map);
