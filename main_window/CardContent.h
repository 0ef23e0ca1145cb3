#pragma once
// What a card of the window's pair shows, read from the window as it stands.

#include "card/SwatchCard.h"

class TMyForm;

TCardContent CardOf(const TMyForm& form);
