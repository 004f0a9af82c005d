# Run by CPack on its staging tree, after stripping: the compilers' version
# notes (.comment) leave the programs too, as they do in Debian's own
# packages; the notes tell a player nothing.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(NOT IS_SYMLINK "${file}")
        file(READ "${file}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            execute_process(COMMAND "${CPACK_QUORVANE_OBJCOPY}" --remove-section=.comment "${file}"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
endforeach()
