# Shared compile settings for every target of our own.

option(LT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

option(LT_FUZZ "Build the fuzz targets (clang's libFuzzer; needs LT_SANITIZE)" OFF)

set(LT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(LT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "LT_FUZZ needs clang (the fuzz preset sets it)")
    endif()
    # Coverage for the fuzzer in every library; the fuzz programs link libFuzzer's main.
    list(APPEND LT_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
endif()

# lt_configure_target(target [NO_SANITIZE])
# Warnings as errors, C++20, and the sanitizers in the debug preset. NO_SANITIZE is for tools
# that run at build time (the asset generator), which stay fast and link no sanitized library.
function(lt_configure_target target)
    cmake_parse_arguments(ARG "NO_SANITIZE" "" "" ${ARGN})
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
    # GCC 12 reports false -Wrestrict positives inside std::string at -O2 (GCC bug 105329).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(LT_SANITIZE AND NOT ARG_NO_SANITIZE)
        target_compile_options(${target} PRIVATE ${LT_SANITIZER_FLAGS})
        target_link_options(${target} PRIVATE ${LT_SANITIZER_FLAGS})
    endif()
endfunction()
