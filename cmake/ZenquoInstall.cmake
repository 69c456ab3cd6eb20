# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place besides the executable and the sound cues: the launcher the
# desktop menu runs, the desktop entry, the AppStream metainfo and the icon, all under one
# application id. They are gathered in the build tree under their installed names first, so that
# the tests check the very files that get installed.
set(ZENQUO_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(zenquo_packaging_source ${PROJECT_SOURCE_DIR}/packaging)

configure_file(${zenquo_packaging_source}/desktop-entry.desktop.in
               ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.desktop @ONLY)
configure_file(${zenquo_packaging_source}/metainfo.xml.in
               ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.metainfo.xml @ONLY)
configure_file(${zenquo_packaging_source}/icon.svg ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.svg COPYONLY)
configure_file(${zenquo_packaging_source}/zenquo-launcher ${ZENQUO_PACKAGING_DIR}/zenquo-launcher COPYONLY)

install(PROGRAMS ${ZENQUO_PACKAGING_DIR}/zenquo-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZENQUO_PACKAGING_DIR}/${ZENQUO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
