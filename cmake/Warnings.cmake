# Warnings are errors in every build, native and cross; C++ sources only (not resources).
function(quenvix_warnings target)
  if(MSVC)
    set(flags /W4 /WX /permissive- /utf-8)
  else()
    set(flags
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
      -Wnull-dereference -Wimplicit-fallthrough -Werror)
  endif()
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${flags}>")
endfunction()
