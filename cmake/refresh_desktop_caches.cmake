# Run by `cmake --install` after the desktop files are in place: refreshes the caches of the
# prefix, so that the menu, the file type and the icons show without a new login. Under
# DESTDIR (a package being staged, as CPack does) it does nothing: the system's package
# triggers do it where the files end up. Each tool is looked up now; a missing or failing
# one is reported and never fails the install.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(data "${CMAKE_INSTALL_PREFIX}/${MORVANE_INSTALL_DATADIR}")

function(morvane_refresh tool)
  find_program(program ${tool} NO_CACHE)
  if(NOT program)
    message(STATUS "Not refreshed: ${tool} not found")
    return()
  endif()
  execute_process(COMMAND ${program} ${ARGN} RESULT_VARIABLE result
                  OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(STATUS "Not refreshed: ${tool} failed (${result}): ${error}")
  endif()
endfunction()

morvane_refresh(update-mime-database "${data}/mime")
morvane_refresh(update-desktop-database -q "${data}/applications")
# An icon cache that does not exist is not made: the theme is then read without one, while a
# stale cache would hide the new icons.
if(EXISTS "${data}/icons/hicolor/icon-theme.cache")
  morvane_refresh(gtk-update-icon-cache -q -t -f "${data}/icons/hicolor")
endif()
