# Desktop integration, man pages and documents, installed the freedesktop and Debian way. Every
# path comes from GNUInstallDirs, so packagers can move them. Two components, one per package:
# `cli` (the batch tool and what it needs) and `gui` (the window and its desktop files).
set(_packaging ${CMAKE_CURRENT_LIST_DIR})

# Each package has its own documents folder (Debian wants the copyright notice and the changelog
# in /usr/share/doc/<package>; changelog.gz, since upstream makes the packages itself).
set(AUSWERTEN_CLI_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/auswerten-cli)
set(AUSWERTEN_GUI_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/auswerten)

# The changelog is installed compressed the way Debian wants it: gzip -9 without the name and time
# stamp, so the archive is the same from build to build (the man pages the same way, at install
# time). The build folder keeps both forms.
function(auswerten_gzip plain component destination rename)
  add_custom_command(OUTPUT ${plain}.gz COMMAND gzip -9nkf ${plain} DEPENDS ${plain} VERBATIM)
  file(RELATIVE_PATH _target ${PROJECT_BINARY_DIR} ${plain})
  string(MAKE_C_IDENTIFIER "gzip_${_target}" _target)
  add_custom_target(${_target} ALL DEPENDS ${plain}.gz)
  # scripts/run builds only the target `programme`; `cmake --install` after it needs these files too.
  add_dependencies(programme ${_target})
  install(FILES ${plain}.gz DESTINATION ${destination} RENAME ${rename} COMPONENT ${component})
endfunction()

# The folder of the examples goes into a page when it is installed (packaging/manpage.cmake): the
# prefix may be another one then.
function(auswerten_manpage name component)
  set(_page ${PROJECT_BINARY_DIR}/man/${name}.1)
  set(AUSWERTEN_CLI_DOCDIR_FULL "@AUSWERTEN_CLI_DOCDIR_FULL@")
  configure_file(${_packaging}/man/${name}.1 ${_page} @ONLY)
  install(CODE "set(AUSWERTEN_SEITE \"${_page}\")
set(AUSWERTEN_SEITE_DOCDIR \"${AUSWERTEN_CLI_DOCDIR}\")
set(AUSWERTEN_SEITE_MANDIR \"${CMAKE_INSTALL_MANDIR}\")" COMPONENT ${component})
  install(SCRIPT ${_packaging}/manpage.cmake COMPONENT ${component})
endfunction()

function(auswerten_docs component docdir)
  install(FILES ${_packaging}/copyright DESTINATION ${docdir} COMPONENT ${component})
  configure_file(${_packaging}/changelog ${PROJECT_BINARY_DIR}/doc/${component}/changelog COPYONLY)
  auswerten_gzip(${PROJECT_BINARY_DIR}/doc/${component}/changelog ${component} ${docdir} changelog.gz)
endfunction()

auswerten_manpage(auswerten-cli cli)
auswerten_docs(cli ${AUSWERTEN_CLI_DOCDIR})
# bash-completion loads it on demand, by the command's name.
install(FILES ${_packaging}/auswerten-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME auswerten-cli COMPONENT cli)
install(FILES ${PROJECT_SOURCE_DIR}/examples/modulliste.txt ${PROJECT_SOURCE_DIR}/examples/objektliste.txt
              ${PROJECT_SOURCE_DIR}/examples/modulliste.pdf
        DESTINATION ${AUSWERTEN_CLI_DOCDIR}/examples COMPONENT cli)

if(TARGET auswerten)
  auswerten_manpage(auswerten gui)
  auswerten_docs(gui ${AUSWERTEN_GUI_DOCDIR})
  install(FILES ${_packaging}/auswerten.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT gui)
  # The printouts' own type, which the desktop entry claims; Debian's trigger updates the database.
  install(FILES ${_packaging}/auswerten-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME auswerten.xml COMPONENT gui)
  # AppStream wants the file named after the component id.
  install(FILES ${_packaging}/auswerten.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME example.c_seed_090035a8.auswerten.metainfo.xml COMPONENT gui)
  install(FILES ${_packaging}/icons/auswerten.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          COMPONENT gui)
  foreach(_size 16 22 24 32 48 64 128 256)
    install(FILES ${_packaging}/icons/${_size}x${_size}/auswerten.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps COMPONENT gui)
  endforeach()
endif()
