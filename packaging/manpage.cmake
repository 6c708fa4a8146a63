# Puts a man page in place at install time, so the folder of the examples it names has the prefix
# of the install (`cmake --install --prefix`, a package) rather than the one of the configure.
# Set before: AUSWERTEN_SEITE (the page, configured but for @AUSWERTEN_CLI_DOCDIR_FULL@),
# AUSWERTEN_SEITE_DOCDIR and AUSWERTEN_SEITE_MANDIR (as GNUInstallDirs gives them).
foreach(_dir DOCDIR MANDIR)
  if(IS_ABSOLUTE "${AUSWERTEN_SEITE_${_dir}}")
    set(_${_dir} "${AUSWERTEN_SEITE_${_dir}}")
  else()
    set(_${_dir} "${CMAKE_INSTALL_PREFIX}/${AUSWERTEN_SEITE_${_dir}}")
  endif()
endforeach()
set(AUSWERTEN_CLI_DOCDIR_FULL "${_DOCDIR}")
get_filename_component(_name "${AUSWERTEN_SEITE}" NAME)
set(_fertig "${AUSWERTEN_SEITE}.installiert/${_name}")
configure_file("${AUSWERTEN_SEITE}" "${_fertig}" @ONLY)
# gzip -9 without name and time stamp: the same archive from build to build.
execute_process(COMMAND gzip -9nf "${_fertig}" RESULT_VARIABLE _ergebnis)
if(NOT _ergebnis EQUAL 0)
  message(FATAL_ERROR "gzip ${_fertig}: ${_ergebnis}")
endif()
file(INSTALL "${_fertig}.gz" DESTINATION "${_MANDIR}/man1" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
