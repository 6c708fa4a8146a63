# Runs in CPack over the staged files before they are packed: strips every ELF file as Debian's
# dh_strip does, so the packages carry no debug information, comments or unneeded symbols.
file(GLOB_RECURSE _files LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(_file IN LISTS _files)
  if(IS_SYMLINK ${_file})
    continue()
  endif()
  file(READ ${_file} _magic LIMIT 4 HEX)
  if(NOT _magic STREQUAL "7f454c46")
    continue()
  endif()
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${_file}
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${_file}")
  endif()
endforeach()
