# Run by CPack on its staging tree, before it packs it: folders become 0755
# and files 0644, or 0755 where they are executable, whatever umask the build
# and the packing ran under (a strict one would leave every player a package
# whose folders only root can enter).
execute_process(COMMAND chmod -R u=rwX,go=rX -- "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
