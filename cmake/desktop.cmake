# What makes Pellowin a desktop program once installed: the launcher that starts it in its data
# directory, the menu entry, the icon in every size a desktop asks for, and the software-centre
# description. `cmake --install build --prefix ~/.local` (or `scripts/run --install`) puts them
# where the desktop finds them.

set(PELLOWIN_APP_ID org.pellowin.Pellowin)
set(PELLOWIN_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
set(PELLOWIN_LAUNCHER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/pellowin)

# The launcher finds the program relative to itself, so the installed tree can move.
file(RELATIVE_PATH PROGRAM_FROM_LAUNCHER
     /prefix/${PELLOWIN_LAUNCHER_DIR} /prefix/${CMAKE_INSTALL_BINDIR}/pellowin)
configure_file(${PELLOWIN_DESKTOP_DIR}/pellowin-launcher.in
               ${CMAKE_BINARY_DIR}/desktop/pellowin-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/desktop/pellowin-launcher DESTINATION ${PELLOWIN_LAUNCHER_DIR})

# The menu entry names the launcher by its full path, which is known only when installing
# (`cmake --install --prefix` may choose another prefix than the one configured).
install(CODE "
  set(PELLOWIN_DESKTOP_ENTRY_IN \"${PELLOWIN_DESKTOP_DIR}/${PELLOWIN_APP_ID}.desktop.in\")
  set(PELLOWIN_DESKTOP_ENTRY_OUT \"${CMAKE_BINARY_DIR}/desktop/${PELLOWIN_APP_ID}.desktop\")
  set(PELLOWIN_LAUNCHER_DIR \"${PELLOWIN_LAUNCHER_DIR}\")
  set(PELLOWIN_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)

install(FILES ${PELLOWIN_DESKTOP_DIR}/${PELLOWIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PELLOWIN_DESKTOP_DIR}/${PELLOWIN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Bitmap sizes for menus and panels that do not draw SVG, rendered from the one drawing.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size}/${PELLOWIN_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PELLOWIN_DESKTOP_DIR}/${PELLOWIN_APP_ID}.svg
    DEPENDS ${PELLOWIN_DESKTOP_DIR}/${PELLOWIN_APP_ID}.svg
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(pellowin_icons ALL DEPENDS ${icon_pngs})
