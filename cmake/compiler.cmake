# The flags that every target is built with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# The standard library's own stable_sort trips this warning under clang 19.
add_compile_options(-Wno-deprecated-declarations)
# Fused multiply-adds would let the same seed play different battles on different processors.
add_compile_options(-ffp-contract=off)
# Without a time stamp in the precompiled headers, ccache can reuse what was built from them.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

if(TOVRENHAL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
