# quenvix_add_windows_program(<target> GUI|CONSOLE [EXCLUDE_FROM_ALL] SOURCES <file>...)
# A Windows executable with a wide entry point (wWinMain or wmain): GUI programs open no
# console window, CONSOLE programs use the one they are started from. It can include the
# shared Windows headers (common/win32/) and gets the project's warnings; static linking
# is set for every target at the top. Link libraries with target_link_libraries.
function(quenvix_add_windows_program target)
  cmake_parse_arguments(arg "GUI;CONSOLE;EXCLUDE_FROM_ALL" "" "SOURCES" ${ARGN})
  if(NOT WIN32)
    message(FATAL_ERROR "quenvix_add_windows_program(${target}): Windows builds only")
  endif()
  if(arg_GUI STREQUAL arg_CONSOLE)
    message(FATAL_ERROR "quenvix_add_windows_program(${target}): say GUI or CONSOLE")
  endif()
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quenvix_add_windows_program(${target}): SOURCES <file>... expected")
  endif()

  set(kind)
  if(arg_GUI)
    set(kind WIN32)
  endif()
  set(exclude)
  if(arg_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_executable(${target} ${kind} ${exclude} ${arg_SOURCES})
  # MinGW looks for main or WinMain unless told that the entry point takes wide strings.
  target_link_options(${target} PRIVATE $<$<BOOL:${MINGW}>:-municode>)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  quenvix_warnings(${target})
endfunction()
