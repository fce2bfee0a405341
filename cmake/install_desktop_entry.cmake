# Run by `cmake --install`: writes the desktop entry with the paths of this install, and installs it.

if(CMAKE_INSTALL_PREFIX MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot name a prefix with a line break: ${CMAKE_INSTALL_PREFIX}")
endif()

# The program is one argument in double quotes, in which four characters are escaped; the value as a whole
# then escapes its backslashes, and a per cent sign is doubled.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${CMAKE_INSTALL_PREFIX}/bin/tovrenhal")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(DESKTOP_EXEC "\"${program}\"")
string(REPLACE "\\" "\\\\" DESKTOP_ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps/${desktop_id}.svg")

configure_file(${desktop_entry} ${desktop_work}/${desktop_id}.desktop @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES ${desktop_work}/${desktop_id}.desktop)
