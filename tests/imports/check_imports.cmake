# cmake -DEXECUTABLE=<exe> -DOBJDUMP=<objdump> -DALLOWED=<dll;dll;...> -P check_imports.cmake
# Fails when the executable imports a DLL that is not in ALLOWED (names without ".dll", any
# letter case), or when no import table could be read.
cmake_minimum_required(VERSION 3.25)
if(NOT ALLOWED)
  message(FATAL_ERROR "check_imports.cmake needs -DALLOWED=<list of DLL names>")
endif()
string(TOLOWER "${ALLOWED}" allowed)

execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${EXECUTABLE}: ${errors}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
set(imports "")
set(foreign "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  list(APPEND imports "${dll}")
  string(TOLOWER "${dll}" name)
  string(REGEX REPLACE "\\.dll$" "" name "${name}")
  if(NOT name IN_LIST allowed)
    list(APPEND foreign "${dll}")
  endif()
endforeach()

# Every Windows program imports KERNEL32; without it the table was not read at all.
string(TOLOWER "${imports}" lowered)
if(NOT "kernel32.dll" IN_LIST lowered)
  message(FATAL_ERROR "No import of KERNEL32.dll found in ${EXECUTABLE}; imports read: ${imports}")
endif()
if(foreign)
  message(FATAL_ERROR "${EXECUTABLE} imports DLLs outside its allow-list (${ALLOWED}): ${foreign}")
endif()
message(STATUS "Imports: ${imports}")
