#pragma once
// A colour read from a line of text as colour tools and this program copy it: "#3F79D9",
// "143 Cobalt blue #3F79D9", "#FFF", "rgb(224, 169, 138)" or a bare "3F79D9". A text that names
// two different colours says nothing for sure and gives none.

#include "colour/Lab.h"

#include <optional>
#include <string_view>

// The one colour the text names, however often; none when it names no colour or two different
// ones, or when a code in it is broken ("#12345G", "##123456"): the user meant a code there.
std::optional<TColor> ColourInText(std::u16string_view text);
