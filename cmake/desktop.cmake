# What a desktop needs to list the game: its entry in the menu, its icons in the theme, and the metainfo that
# software centres show. They are named by the game's id. The entry names the program and the icon where they
# are installed, which is known only at install time, so that an install under any prefix starts from the menu.

set(TOVRENHAL_ID example.tovrenhal.tovrenhal)
# The metainfo's screenshots are the README's pictures, published below this address.
set(TOVRENHAL_PICTURES_URL https://tovrenhal.example/pictures
    CACHE STRING "The web address under which the pictures of docs/pictures are published")

set(desktop_sources ${PROJECT_SOURCE_DIR}/content/desktop)
configure_file(${desktop_sources}/${TOVRENHAL_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/${TOVRENHAL_ID}.metainfo.xml
               @ONLY)

install(DIRECTORY ${PROJECT_BINARY_DIR}/share/icons DESTINATION share)
install(FILES ${PROJECT_BINARY_DIR}/${TOVRENHAL_ID}.metainfo.xml DESTINATION share/metainfo)
install(CODE "set(desktop_entry \"${desktop_sources}/${TOVRENHAL_ID}.desktop\")
              set(desktop_id ${TOVRENHAL_ID})
              set(desktop_work \"${PROJECT_BINARY_DIR}/install\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_desktop_entry.cmake)
