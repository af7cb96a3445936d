# quenvix_harden_executable(<target>): protections every shipped executable gets besides
# RestrictDllSearchToSystemFolder() as its first statement and KnownDLL-only imports
# (tests/imports). With MSVC the loader is also told to resolve the dependencies of the
# imported DLLs from the system folder only (LOAD_LIBRARY_SEARCH_SYSTEM32); GNU ld 2.40
# cannot write that load-configuration field.
function(quenvix_harden_executable target)
  if(MSVC)
    target_link_options(${target} PRIVATE /DEPENDENTLOADFLAG:0x800)
  endif()
endfunction()
