# The run-time data folder, share/tovrenhal beside bin/. The target `shared_files` copies the content that
# is read as it stands; the content tool writes the rest.

set(TOVRENHAL_SHARE_DIR ${PROJECT_BINARY_DIR}/share/tovrenhal)

file(GLOB_RECURSE plain_content CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
     content/data/* content/pages/* content/settings/*)
# The content tool writes this one, with the early texts baked in.
list(REMOVE_ITEM plain_content settings/LocalizationData.json)
foreach(file IN LISTS plain_content)
    add_custom_command(OUTPUT ${TOVRENHAL_SHARE_DIR}/${file} DEPENDS content/${file} COMMENT "Copying ${file}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${file} ${TOVRENHAL_SHARE_DIR}/${file})
    list(APPEND copied_content ${TOVRENHAL_SHARE_DIR}/${file})
endforeach()
add_custom_target(shared_files ALL DEPENDS ${copied_content})

install(DIRECTORY ${TOVRENHAL_SHARE_DIR} DESTINATION share)
