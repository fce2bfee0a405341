# What a desktop needs to list the game. It is named by the game's id.

set(TOVRENHAL_ID example.tovrenhal.tovrenhal)

install(DIRECTORY ${PROJECT_BINARY_DIR}/share/icons DESTINATION share)
