#pragma once
// The three sheets of a character's kung-fu sequence.
class Tqo_Man;

// Loads the sheets "217" and "218" of "pic\KongFu3.mrg" and "117" of
// "pic\KongFu.mrg" into the character (a missing entry leaves an empty
// picture) and starts the third sheet's clock.
void LoadKongFuPictures(Tqo_Man& man);
