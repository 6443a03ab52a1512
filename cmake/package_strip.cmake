# Run by CPack on the staged tree before it packs it: the compiler's notes in the .comment
# section are of no use in an installed binary (Debian's own packaging drops them too).
file(GLOB_RECURSE staged_binaries "${CPACK_TEMPORARY_DIRECTORY}/*/games/ravoliiga")
foreach(binary ${staged_binaries})
  execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment "${binary}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not drop .comment from ${binary}")
  endif()
endforeach()
