# What users install and what developers look at: the tree `cmake --install` lays out, the .deb
# that CPack builds, and the pictures of the window.

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)

if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME packaging_install
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_install.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  # Every install of the build tree rewrites its install_manifest.txt.
  set_tests_properties(packaging_install PROPERTIES TIMEOUT 120 RESOURCE_LOCK palvenda_install_tree)
  if(DPKG_DEB AND DPKG_SHLIBDEPS)
    add_test(NAME packaging_deb
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/packaging_deb.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(packaging_deb PROPERTIES TIMEOUT 300 RESOURCE_LOCK palvenda_install_tree)
  else()
    message(WARNING "dpkg-deb or dpkg-shlibdeps missing (Debian package dpkg-dev): the .deb test is not registered")
  endif()
else()
  message(WARNING "desktop-file-validate or appstreamcli missing (Debian packages desktop-file-utils, appstream): "
                  "the install and .deb tests are not registered")
endif()

palvenda_add_test(packaging_pictures_test ${CMAKE_CURRENT_LIST_DIR}/packaging_pictures_test.cpp)
target_compile_definitions(packaging_pictures_test PRIVATE PALVENDA_PICTURES="$<TARGET_FILE:palvenda_pictures>")
add_dependencies(packaging_pictures_test palvenda_pictures)

palvenda_add_test(packaging_icon_test ${CMAKE_CURRENT_LIST_DIR}/packaging_icon_test.cpp LIBS palvenda_app_icon)
target_compile_definitions(packaging_icon_test PRIVATE
  PALVENDA_ICON_SVG="${PROJECT_SOURCE_DIR}/packaging/icons/nl.palvenda.Palvenda.svg")
