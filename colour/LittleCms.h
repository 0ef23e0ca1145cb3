#pragma once
// LittleCMS 2, opened the first time a colour is looked at: most sessions never do, and a library
// linked to the program is loaded and bound at every start.

#include <lcms2.h>

// The calls the colour code makes, typed by the library's own header.
struct TLittleCms {
    decltype(&cmsCreate_sRGBProfile) createSrgbProfile;
    decltype(&cmsCreateLab4Profile) createLab4Profile;
    decltype(&cmsCreateTransform) createTransform;
    decltype(&cmsCloseProfile) closeProfile;
    decltype(&cmsDoTransform) doTransform;
    decltype(&cmsDeleteTransform) deleteTransform;
    decltype(&cmsCIE2000DeltaE) cie2000DeltaE;
};

// Opened once; throws std::runtime_error, with the loader's reason, when the library or one of
// its calls is missing.
const TLittleCms& LittleCms();
