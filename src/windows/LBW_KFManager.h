#pragma once
// The martial-arts skill list's object, created with the first drawing
// surface and kept to the end of the run. It holds no skills yet.
// Least version: an empty object; no skill names, kinds or powers
class LBW_KFManager {};

extern LBW_KFManager* KFManager;
