# A reference picture: reading, colour management and the palette of the owned pencils. It makes
# a Display P3 profile with LittleCMS itself.
pkg_check_modules(LCMS2_PICTURE REQUIRED IMPORTED_TARGET lcms2)
palvenda_add_test(picture_test picture_test.cpp LIBS palvenda_pencil_tools PkgConfig::LCMS2_PICTURE)
