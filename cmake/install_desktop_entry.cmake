# Runs at install time: writes the menu entry with the installed launcher's full path in Exec.
set(launcher "${CMAKE_INSTALL_PREFIX}/${PELLOWIN_LAUNCHER_DIR}/pellowin-launcher")

# Exec quoting: inside double quotes, " ` $ and \ take a backslash; then the value's own escaping
# doubles every backslash, and a literal % is written %%.
string(REPLACE "\\" "\\\\" quoted "${launcher}")
foreach(reserved "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(LAUNCHER_EXEC "\"${quoted}\"")

configure_file(${PELLOWIN_DESKTOP_ENTRY_IN} ${PELLOWIN_DESKTOP_ENTRY_OUT} @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PELLOWIN_APPLICATIONS_DIR}" TYPE FILE
     FILES ${PELLOWIN_DESKTOP_ENTRY_OUT})
