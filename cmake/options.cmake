# One place for warnings and sanitizers, so that no target can forget them.
function(ravoliiga_set_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(RAVOLIIGA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
