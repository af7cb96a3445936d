# cmake -P version_forms_test.cmake
# The forms of the product version, from cmake/VersionForms.cmake, against a table; each
# case runs in a cmake of its own, so that a rejected version shows as that cmake's failure.
cmake_minimum_required(VERSION 3.25)
set(forms ${CMAKE_CURRENT_LIST_DIR}/../../cmake/VersionForms.cmake)

if(DEFINED VERSION)
  include(${forms})
  string(REPLACE "." ";" parts "${VERSION}")
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 patch)
  quenvix_version_forms("${major}" "${minor}" "${patch}" text fields dotted)
  message(NOTICE "${text} ${fields} ${dotted}")
  return()
endif()

# version | text, FILEVERSION fields, manifest version -- or "rejected"
set(cases
  "0.0.4|0.00.0004 0,0,0,4 0.0.0.4"
  "1.2.3|1.02.0003 1,2,0,3 1.2.0.3"
  "12.34.5678|12.34.5678 12,34,0,5678 12.34.0.5678"
  "65535.99.9999|65535.99.9999 65535,99,0,9999 65535.99.0.9999"
  "0.10.100|0.10.0100 0,10,0,100 0.10.0.100"
  "65536.0.0|rejected"
  "0.100.0|rejected"
  "0.0.10000|rejected"
  "0.04.4|rejected"
  "0.x.4|rejected")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 version)
  list(GET case 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DVERSION=${version} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_QUIET)
  string(STRIP "${output}" output)
  if(status EQUAL 0)
    set(actual "${output}")
  else()
    set(actual rejected)
  endif()
  if(NOT actual STREQUAL expected)
    message(NOTICE "FAULT: ${version} gave '${actual}', expected '${expected}' (${output})")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} version forms wrong")
endif()
message(NOTICE "version forms: all cases right")
