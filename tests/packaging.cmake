# What users install and what developers look at: the tree `cmake --install` lays out, the .deb
# that CPack builds, and the pictures of the window.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(LINTIAN lintian)

if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME packaging_install
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_install.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
                   ${PALVENDA_PRINT_MODULE})
  # Every install of the build tree rewrites its install_manifest.txt.
  set_tests_properties(packaging_install PROPERTIES TIMEOUT 120 RESOURCE_LOCK palvenda_install_tree)
  if(DPKG_DEB AND DPKG_SHLIBDEPS)
    add_test(NAME packaging_deb
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_deb.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
                     ${PALVENDA_PRINT_MODULE})
    set_tests_properties(packaging_deb PROPERTIES TIMEOUT 300 RESOURCE_LOCK palvenda_install_tree)
  else()
    message(WARNING "dpkg-deb or dpkg-shlibdeps missing (Debian package dpkg-dev): the .deb test is not registered")
  endif()
else()
  message(WARNING "desktop-file-validate or appstreamcli missing (Debian packages desktop-file-utils, appstream): "
                  "the install and .deb tests are not registered")
endif()

# The .deb as Debian's checker sees it, and its modes when the packager's umask is 000.
if(DPKG_DEB AND DPKG_SHLIBDEPS)
  add_test(NAME packaging_umask
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_umask.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR})
  set_tests_properties(packaging_umask PROPERTIES TIMEOUT 300 RESOURCE_LOCK palvenda_install_tree)
  if(LINTIAN)
    add_test(NAME packaging_lintian
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_lintian.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR})
    set_tests_properties(packaging_lintian PROPERTIES TIMEOUT 600 RESOURCE_LOCK palvenda_install_tree)
  else()
    message(WARNING "lintian missing (Debian package lintian): the lintian test is not registered")
  endif()
endif()

# Every program of the build and the print module: no library search path read from the current
# folder, and hardened (the checked C library calls are left out of Debug and sanitizer builds).
add_test(NAME packaging_binaries_search-path
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_binaries.sh search-path ${PROJECT_BINARY_DIR})
add_test(NAME packaging_binaries_hardening
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_binaries.sh hardening ${PROJECT_BINARY_DIR}
                 $<IF:$<OR:$<CONFIG:Debug>,$<BOOL:${PALVENDA_SANITIZE}>>,no-fortify,fortify>)
set_tests_properties(packaging_binaries_search-path packaging_binaries_hardening PROPERTIES TIMEOUT 120)

palvenda_add_test(packaging_pictures_test ${CMAKE_CURRENT_LIST_DIR}/packaging_pictures_test.cpp)
target_compile_definitions(packaging_pictures_test PRIVATE PALVENDA_PICTURES="$<TARGET_FILE:palvenda_pictures>")
add_dependencies(packaging_pictures_test palvenda_pictures)

palvenda_add_test(packaging_icon_test ${CMAKE_CURRENT_LIST_DIR}/packaging_icon_test.cpp LIBS palvenda_app_icon)
# The SVG and the folder that packaging/CMakeLists.txt renders it into.
target_compile_definitions(packaging_icon_test PRIVATE
  PALVENDA_ICON_SVG="${PROJECT_SOURCE_DIR}/packaging/icons/nl.palvenda.Palvenda.svg"
  PALVENDA_ICON_DIR="${PROJECT_BINARY_DIR}/packaging/icons")
add_dependencies(packaging_icon_test palvenda_icons)
