# What `cmake --install` puts in place besides the executable and the sound cues: the launcher the
# desktop menu runs, the desktop entry, the AppStream metainfo and the icon, all under one
# application id.
set(ZENQUO_APP_ID io.github.zenquo.Zenquo)
set(ZENQUO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(PROGRAMS ${ZENQUO_PACKAGING_DIR}/zenquo-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
