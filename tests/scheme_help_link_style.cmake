# The window's reactions apart from the pencils: the black/white scheme, the help box, the web
# link and the address it may open, and the shapes the up-down gives the gradient.
palvenda_add_test(scheme_help_link_test scheme_help_link_test.cpp)
target_compile_definitions(scheme_help_link_test PRIVATE PALVENDA_HOME_URL="${PALVENDA_HOME_URL}")

# Configure refuses a web address that is not https, plain http included.
foreach(bad "http://www.palvenda.nl" "ftp://palvenda.nl" "file:///etc/passwd" "javascript:alert(1)" "https://palvenda.nl;rm -rf" "")
  string(MAKE_C_IDENTIFIER "${bad}" id)
  add_test(NAME home_url_refused_${id}
           COMMAND ${CMAKE_COMMAND} "-DPALVENDA_HOME_URL=${bad}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckHomeUrl.cmake)
  set_tests_properties(home_url_refused_${id} PROPERTIES WILL_FAIL TRUE)
endforeach()
add_test(NAME home_url_accepted
         COMMAND ${CMAKE_COMMAND} "-DPALVENDA_HOME_URL=https://www.palvenda.nl/potloden" -P ${PROJECT_SOURCE_DIR}/cmake/CheckHomeUrl.cmake)

palvenda_add_test(gradient_style_test gradient_style_test.cpp)
