// The Ogg Vorbis reader behind AudioClip's headers.
#include <stb_vorbis.h>
