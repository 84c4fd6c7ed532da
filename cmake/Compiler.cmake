set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    add_compile_options($<IF:$<BOOL:${GAME_SANITIZE}>,-O1,-O2> -g1)
endif()
add_compile_options(-fno-semantic-interposition)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(GAME_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_library(game_warnings INTERFACE)
target_compile_options(game_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these falsely inside the standard library's strings and optionals.
    target_compile_options(game_warnings INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
