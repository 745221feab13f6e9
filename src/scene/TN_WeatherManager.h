#pragma once
// The map-weather flag and the routines a map change calls. No map shows
// weather yet: Start only records the kind and intensity asked for,
// UpdateWeatherForMap does nothing and MapHasWeather answers false.
#include <cstdint>

// Least version: no weather is shown; Start only records the kind and intensity, UpdateWeatherForMap does nothing, MapHasWeather is always false
class TN_WeatherManager {
 public:
  bool MapFlag = false;  // the current map has weather
  // Records the weather asked for (kind, intensity).
  void Start(uint8_t kind, uint8_t intensity) {
    Kind = kind;
    Intensity = intensity;
  }
  uint8_t Kind = 0;
  uint8_t Intensity = 0;
};

extern TN_WeatherManager* WeatherManager;

// Called on a map change; does nothing yet.
void UpdateWeatherForMap(uint16_t map);
// Whether the map shows weather: false for every map.
bool MapHasWeather(uint16_t map);
