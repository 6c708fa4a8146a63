# Desktop integration of the window program: a launcher entry and its icon, the freedesktop way.
if(TARGET auswerten)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/auswerten.desktop DESTINATION share/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/auswerten.png DESTINATION share/icons/hicolor/256x256/apps)
endif()
