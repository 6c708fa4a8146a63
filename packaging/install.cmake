# Desktop integration, man pages and documents, installed the freedesktop and Debian way. Every
# path comes from GNUInstallDirs, so packagers can move them.
set(_packaging ${CMAKE_CURRENT_LIST_DIR})

# Man pages get the project version and are installed compressed (Debian policy); the build folder
# keeps both.
function(auswerten_manpage name)
  set(_page ${CMAKE_BINARY_DIR}/man/${name}.1)
  set(_target ${_page}.gz)
  configure_file(${_packaging}/man/${name}.1 ${_page} @ONLY)
  # A fixed time stamp keeps the archive the same from build to build.
  file(ARCHIVE_CREATE OUTPUT ${_target} PATHS ${_page} FORMAT raw COMPRESSION GZip MTIME 0)
  install(FILES ${_target} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

auswerten_manpage(auswerten-cli)
install(FILES ${_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/examples/modulliste.txt ${CMAKE_SOURCE_DIR}/examples/objektliste.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

if(TARGET auswerten)
  auswerten_manpage(auswerten)
  install(FILES ${_packaging}/auswerten.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # AppStream wants the file named after the component id.
  install(FILES ${_packaging}/auswerten.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME example.c_seed_090035a8.auswerten.metainfo.xml)
  install(FILES ${_packaging}/icons/auswerten.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(_size 16 22 24 32 48 64 128 256)
    install(FILES ${_packaging}/icons/${_size}x${_size}/auswerten.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
endif()
