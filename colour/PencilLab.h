#pragma once
// The pencils of the range as colours and as Lab, by table entry 1..120.

#include "catalogue/Data.h"
#include "colour/Lab.h"

#include <array>

// The Lab of every pencil, element entry - 1; worked out on the first call, not before.
const std::array<TLab, kPencilCount>& PencilLabs();
// Whether PencilLabs has run: start-up must not pay for it.
bool PencilLabsWorkedOut();
