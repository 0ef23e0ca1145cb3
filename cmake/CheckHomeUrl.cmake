# The maker's web address is handed to the desktop's URL handler: only an absolute https
# address without blanks or quotes is accepted; plain http would let anyone on the way change
# the page. Usable as a script: cmake -DPALVENDA_HOME_URL=... -P
function(palvenda_check_home_url url)
  if(NOT url MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/%+-]*)?$")
    message(FATAL_ERROR "PALVENDA_HOME_URL must be an https:// address (host and optional path, no blanks, quotes or query), got '${url}'")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  palvenda_check_home_url("${PALVENDA_HOME_URL}")
endif()
