#pragma once
// The battle input router's object, created with the drawing surface and
// freed with it. It takes no input.
// Least version: an empty object; battle presses are not routed
class TVH_Handle {};

extern TVH_Handle* VH_Handle;
