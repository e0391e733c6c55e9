# Fills the build folder's content/ from the installed asset packages (see platform/folders.h).
set(BRIMWOLD_BUILT_CONTENT ${PROJECT_BINARY_DIR}/content)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/content-source.txt CONTENT "${PROJECT_SOURCE_DIR}/content\n")

set(packages ${PROJECT_SOURCE_DIR}/node_modules)
if(NOT EXISTS ${packages}/@iconify-json/fluent-emoji-flat)
  message(FATAL_ERROR "The asset packages are missing: run ./play, or `npm ci`.")
endif()
find_program(NODE NAMES node nodejs REQUIRED)
find_file(KOREAN_FONT NanumSquareRoundB.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/nanum nanum REQUIRED)

# Starts afresh, so that nothing that has left this list lingers.
file(REMOVE_RECURSE ${BRIMWOLD_BUILT_CONTENT}/fonts)
foreach(font
    ${packages}/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf
    ${packages}/@expo-google-fonts/m-plus-rounded-1c/800ExtraBold/MPLUSRounded1c_800ExtraBold.ttf
    ${packages}/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf
    ${KOREAN_FONT})
  cmake_path(GET font FILENAME name)
  configure_file(${font} ${BRIMWOLD_BUILT_CONTENT}/fonts/${name} COPYONLY)
endforeach()

# The scan takes less time than asking the build system which of some thousand files have changed.
add_custom_target(props ALL
  COMMAND ${NODE} tools/assets/extract_props.mjs ${BRIMWOLD_BUILT_CONTENT}/art/props content src tests
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Collecting the props that the content names")
