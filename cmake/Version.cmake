# The product has one version, project(VERSION) in the top-level CMakeLists.txt. Every
# form of it is derived here: the generated common/version.h (for the resource scripts and
# the help texts), the manifests, and the release zip's name.
include(${CMAKE_CURRENT_LIST_DIR}/VersionForms.cmake)
if(NOT "${PROJECT_VERSION_TWEAK}" STREQUAL "")
  message(FATAL_ERROR "The version has three numbers (major.minor.patch), not '${PROJECT_VERSION}'.")
endif()
quenvix_version_forms("${PROJECT_VERSION_MAJOR}" "${PROJECT_VERSION_MINOR}" "${PROJECT_VERSION_PATCH}"
  QUENVIX_VERSION_TEXT QUENVIX_VERSION_FIELDS QUENVIX_VERSION_DOTTED)

set(QUENVIX_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/common/version.h)
configure_file(${PROJECT_SOURCE_DIR}/src/common/version.h.in ${QUENVIX_VERSION_HEADER} @ONLY)
# Link this to reach "common/version.h".
add_library(quenvix_version INTERFACE)
target_include_directories(quenvix_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# quenvix_version_resources(<target> <resource script> <manifest template>)
# Gives an executable the product version in its resources: the resource script includes
# "common/version.h" for its version record, and the manifest is made from the template
# (its assemblyIdentity reads version="@QUENVIX_VERSION_DOTTED@") as <name>.manifest in the
# current binary folder, where the script finds it. Call it from the target's own folder.
function(quenvix_version_resources target script manifest_template)
  get_filename_component(manifest_name ${manifest_template} NAME_WLE)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${manifest_name})
  configure_file(${manifest_template} ${manifest} @ONLY)
  target_link_libraries(${target} PRIVATE quenvix_version)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  # windres reports no included files to the build: name them so that a new version rebuilds the script.
  set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${manifest} ${QUENVIX_VERSION_HEADER})
endfunction()
