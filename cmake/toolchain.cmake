# Language, warnings and sanitizers, shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Werror)

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)

# g++ 12 reports overlaps and uninitialised reads inside the optimised standard library that are not there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
  add_compile_options(-Wno-unknown-warning-option)
endif()

if(BRIGHTMERE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The checks on every pointer are a third of the compile time and find little that the address sanitizer does
# not, and tracing comparisons slows the parsers down more than it guides the search.
if(BRIGHTMERE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,indirect-calls,stack-depth
                      -fno-sanitize=null,alignment,vptr,object-size,pointer-overflow,function,nonnull-attribute)
  # Warnings are for the other presets to judge; clang has some for the standard library itself.
  add_compile_options(-Wno-error -Wno-deprecated-declarations)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()
