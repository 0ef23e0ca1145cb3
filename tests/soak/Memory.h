#pragma once
// The resident memory of this process in KiB (VmRSS), or -1 where /proc does not tell.

long ResidentKiB();
