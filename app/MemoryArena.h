#pragma once
// One arena of the C library's allocator for all of the program's threads.
//
// The C library gives each thread that allocates an arena of its own, up to eight for each
// processor, and keeps what is freed in an arena for that arena's later use. The program's
// threads that read and search a photograph are short-lived, one a picture, and another may start
// while an earlier one still ends: on a busy machine ever more arenas came into use, each
// keeping megabytes, and the resident memory climbed with the number of pictures opened (in the
// soak, 9.7 MB over 37,500 events on a busy machine, and a failed check in three of ten runs;
// with one arena, 0.07 MB). Those threads allocate little besides the pictures, so sharing one
// arena costs no noticeable time.
//
// Called first in main, before any thread starts.
void ShareOneMemoryArena();
