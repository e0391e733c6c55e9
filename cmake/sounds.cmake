# Renders every book of recipes in content/audio into the build's content folder (docs/sound.md).
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET ogg vorbis vorbisenc vorbisfile)
find_file(BRIMWOLD_SOUND_BANK NAMES TimGM6mb.sf2 default-GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED
          DOC "The General MIDI bank that plays the scores")

# It takes the two engine files that it needs, not the library: or every engine change would redo all sounds.
file(GLOB builder_sources CONFIGURE_DEPENDS tools/sound_builder/*.cpp)
add_executable(brimwold-sounds ${builder_sources} src/engine/content/node.cpp src/engine/core/parse.cpp)
target_include_directories(brimwold-sounds PRIVATE src)
target_link_libraries(brimwold-sounds PRIVATE PkgConfig::FLUIDSYNTH PkgConfig::VORBIS yaml-cpp fmt::fmt)

file(GLOB books CONFIGURE_DEPENDS content/audio/*.yaml)
foreach(book IN LISTS books)
  get_filename_component(name ${book} NAME_WE)
  set(folder ${PROJECT_BINARY_DIR}/content/audio/${name})
  add_custom_command(
    OUTPUT ${folder}/.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND brimwold-sounds ${book} ${folder} ${BRIMWOLD_SOUND_BANK}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}/.stamp
    DEPENDS brimwold-sounds ${book}
    COMMENT "Rendering sounds: ${name}"
    VERBATIM)
  list(APPEND sound_stamps ${folder}/.stamp)
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_stamps})
