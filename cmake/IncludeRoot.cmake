# quenvix_include_root(<target> <folder>...)
# Exposes src/<folder> to <target> and to what links it, and nothing else of src/: each
# library gets an include root of its own in the build tree that holds only links to its
# folders. So an include of a folder whose library is not linked fails to compile, and the
# build itself refuses an import from one program into the other or from the shared code
# into a program.
function(quenvix_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
