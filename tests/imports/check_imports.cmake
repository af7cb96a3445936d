# cmake -DEXECUTABLE=<exe> -DOBJDUMP=<objdump> [-DALLOWED_DLLS=a;b;...] -P check_imports.cmake
# Fails when the executable imports a DLL that Windows does not ship, such as the MinGW
# runtime (libstdc++, libgcc, libwinpthread), or one outside ALLOWED_DLLS when given, or
# when no import table could be read.
cmake_minimum_required(VERSION 3.25)
set(system_dlls
  advapi32 comctl32 comdlg32 gdi32 imm32 kernel32 mpr msvcrt ntdll ole32 oleaut32
  shcore shell32 shlwapi ucrtbase user32 uxtheme version)
if(DEFINED ALLOWED_DLLS)
  set(system_dlls ${ALLOWED_DLLS})
endif()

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
  if(NOT name IN_LIST system_dlls AND NOT name MATCHES "^(api|ext)-ms-win-")
    list(APPEND foreign "${dll}")
  endif()
endforeach()

# Every Windows program imports KERNEL32; without it the table was not read at all.
string(TOLOWER "${imports}" lowered)
if(NOT "kernel32.dll" IN_LIST lowered)
  message(FATAL_ERROR "No import of KERNEL32.dll found in ${EXECUTABLE}; imports read: ${imports}")
endif()
if(foreign)
  message(FATAL_ERROR "${EXECUTABLE} imports DLLs that are not part of Windows: ${foreign}")
endif()
message(STATUS "Imports: ${imports}")
