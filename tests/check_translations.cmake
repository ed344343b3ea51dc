# Checks that a Qt Linguist file is fully translated: lrelease reports no unfinished and no
# untranslated entry, and no entry has an empty translation (lrelease counts an empty one that
# is not marked unfinished as finished, and the program would show the source for it).
#   cmake -DLRELEASE=<lrelease> -DTS_FILE=<x.ts> -DQM_FILE=<x.qm> -P check_translations.cmake

# A failure names the file and what is wrong on one unwrapped line, for the tests that expect it.
function(fail what)
  message("${TS_FILE}: ${what}")
  message(FATAL_ERROR "translation check failed")
endfunction()

if(NOT EXISTS "${LRELEASE}")
  message("SKIPPED: lrelease is missing (${LRELEASE}); install qt6-l10n-tools")
  return()
endif()

execute_process(COMMAND "${LRELEASE}" "${TS_FILE}" -qm "${QM_FILE}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(report "${output}${errors}")
message("${report}")
if(NOT result EQUAL 0)
  fail("lrelease failed (${result})")
endif()
if(NOT report MATCHES "finished and 0 unfinished\\)")
  fail("unfinished entries")
endif()
if(report MATCHES "untranslated")
  fail("untranslated entries")
endif()

file(READ "${TS_FILE}" ts)
string(REGEX MATCHALL "<translation[^>]*/>|<translation[^>]*>[ \t\r\n]*</translation>" empty "${ts}")
list(LENGTH empty empty_count)
if(empty_count GREATER 0)
  fail("entries with an empty translation: ${empty_count}")
endif()
message("${TS_FILE}: every entry is translated")
