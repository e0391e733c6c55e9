# `cmake --install` and `cpack`. The game finds its content beside itself, so both live in a folder of their
# own, and bin/ holds a link.
set(game_folder lib/brimwold)
install(TARGETS brimwold DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ ${BRIMWOLD_BUILT_CONTENT}/ DESTINATION ${game_folder}/content
        PATTERN .stamp EXCLUDE)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
file(CREATE_LINK ../${game_folder}/brimwold ${PROJECT_BINARY_DIR}/package/brimwold SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/package/brimwold DESTINATION bin)

install(FILES packaging/brimwold.desktop DESTINATION share/applications)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brimwold.svg)

set(licences share/doc/brimwold/licences)
install(FILES packaging/CREDITS.md DESTINATION ${licences})
foreach(font nunito m-plus-rounded-1c baloo-2)
  install(FILES node_modules/@expo-google-fonts/${font}/LICENSE_FONT DESTINATION ${licences} RENAME ${font}.txt)
endforeach()
foreach(package fonts-nanum timgm6mb-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimwold)
set(CPACK_PACKAGE_CONTACT "The Brimwold team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pin-pull puzzles, brain teasers and tile matching")
set(CPACK_PACKAGE_DESCRIPTION "A casual puzzle game in nine languages.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")  # SDL loads these at run time.
include(CPack)
