#pragma once
// The pictures some NPCs bring into a running battle when they arrive: the
// serpent king's four pictures (kind 40243) and the strip of kind 60443.
#include <string>
#include <vector>

// Least version: LoadSnakePictures and LoadTwelve9Picture only record their calls (the serpent pictures "Snake1".."Snake4" and "twelve_9" of "pic\twelve2.mrg", the battle's snake-king flag and the effect slots they set are not loaded or set)
void LoadSnakePictures();
void LoadTwelve9Picture();
// The calls in order, by name; tests read and clear it.
std::vector<std::string>& ArrivalPictureCalls();
