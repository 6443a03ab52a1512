# One place for warnings and sanitizers, so that no target can forget them.
# Beyond -fsanitize=undefined: a float converted to an int that cannot hold it, and a float
# divided by zero, which GCC's undefined group leaves out.
set(RAVOLIIGA_SANITIZERS address,undefined,float-cast-overflow,float-divide-by-zero)
function(ravoliiga_set_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(RAVOLIIGA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${RAVOLIIGA_SANITIZERS} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow,float-divide-by-zero)
    # GCC 12 sees overlaps that are not there in inlined std::string code when the
    # sanitizers and -O2 meet (the soak build).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    target_link_options(${target} PRIVATE -fsanitize=${RAVOLIIGA_SANITIZERS})
  endif()
endfunction()

# The fuzz build (clang only): every target is built for libFuzzer's coverage and runs
# under AddressSanitizer and UndefinedBehaviorSanitizer.
if(RAVOLIIGA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RAVOLIIGA_FUZZ needs clang++ (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,${RAVOLIIGA_SANITIZERS} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${RAVOLIIGA_SANITIZERS})
endif()
