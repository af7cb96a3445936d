# Windows tests run under Wine in one private session per build tree: the session is a
# CTest fixture, set up before the first Wine test and torn down after the last, on
# failure too.
set(QUENVIX_WINE_SESSION_DIR ${CMAKE_BINARY_DIR}/wine-session)
configure_file(${PROJECT_SOURCE_DIR}/tests/wine/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)
set(QUENVIX_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
# Targets created from here on are started through Wine by add_test.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUENVIX_WINE_RUN})

add_test(NAME wine.session.start
  COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/wine-session start ${QUENVIX_WINE_SESSION_DIR})
set_tests_properties(wine.session.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
add_test(NAME wine.session.stop
  COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/wine-session stop ${QUENVIX_WINE_SESSION_DIR})
set_tests_properties(wine.session.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# quenvix_add_wine_test(NAME <name> COMMAND <target-or-program> [args...]
#                       [DPI 144] [DESKTOP] [TIMEOUT seconds])
# DESKTOP marks tests that use the shared virtual display's focus: they run one at a time.
function(quenvix_add_wine_test)
  cmake_parse_arguments(arg "DESKTOP" "NAME;DPI;TIMEOUT" "COMMAND" ${ARGN})
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  set(timeout 300)
  if(arg_TIMEOUT)
    set(timeout ${arg_TIMEOUT})
  endif()
  set_tests_properties(${arg_NAME} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${timeout})
  if(arg_DPI)
    set_property(TEST ${arg_NAME} APPEND PROPERTY ENVIRONMENT QUENVIX_WINE_DPI=${arg_DPI})
  endif()
  if(arg_DESKTOP)
    set_property(TEST ${arg_NAME} APPEND PROPERTY RESOURCE_LOCK wine-desktop)
  endif()
endfunction()
