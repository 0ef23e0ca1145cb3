#pragma once
// The two sides of the pair: the left pencil, where the gradient starts, and the right one.

enum class TSide { Left, Right };
