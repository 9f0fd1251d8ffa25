# `cmake --install BUILD --prefix PREFIX` lays the program out as a desktop
# program under any prefix:
#   bin/vncards
#   share/vncards/                 the assets (texts, fonts with their licence,
#                                  sounds, settings), found by the program
#                                  relative to its own folder
#   share/applications/org.example.vncards.desktop
#   share/icons/hicolor/<N>x<N>/apps/vncards.png
#   share/metainfo/org.example.vncards.metainfo.xml
include(GNUInstallDirs)

install(TARGETS vncards RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vncards)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.vncards.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.vncards.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS VN_ICON_SIZES)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}/vncards.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
