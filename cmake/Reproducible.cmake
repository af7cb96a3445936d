# The Windows executables are the same bytes whichever folder and whenever they are built:
# no link time stamp in the PE headers, and no absolute source or build folder in the code
# (__FILE__ and the like). The build folder is mapped last so that it wins where it lies
# inside the source folder. C and C++ only: the resource compiler takes none of these.
if(NOT WIN32)
  return()
endif()
if(MINGW)
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
  add_link_options(-Wl,--no-insert-timestamp)
elseif(MSVC)
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:/Brepro>")
  add_link_options(/Brepro)
endif()
