if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 miscompiles coroutines. Configure with a preset: cmake --preset dev")
endif()

option(TILLORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TILLORA_SANITIZE_THREAD "Build with the thread sanitizer" OFF)
option(TILLORA_FUZZ "Build the fuzzers, and trace the coverage that guides them" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Libraries and programs share one precompiled header, so they need the same code model.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-Wno-deprecated-declarations) # Clang reports libstdc++ 12 itself, in std::stable_sort
add_link_options(-fuse-ld=mold)

if(TILLORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(TILLORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(TILLORA_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
else()
    # A folder that uses one it does not link fails here, which keeps the layers honest.
    add_link_options(LINKER:--no-undefined)
endif()
