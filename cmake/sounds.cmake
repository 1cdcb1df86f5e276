# Renders each assets/sound/NAME.abc to sound/NAME.ogg in the build folder. See docs/sound.md.

find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

block()
  set(render ${PROJECT_SOURCE_DIR}/scripts/render-sound)
  set(folder ${PROJECT_SOURCE_DIR}/assets/sound)
  file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.abc)
  set(rendered)
  foreach(score IN LISTS scores)
    string(REGEX REPLACE "\\.abc$" "" name ${score})
    set(ogg ${PROJECT_BINARY_DIR}/sound/${name}.ogg)
    add_custom_command(OUTPUT ${ogg} COMMAND ${render} ${folder}/${score} ${SOUND_FONT} ${ogg}
                       DEPENDS ${folder}/${score} ${render} COMMENT "Rendering sound ${name}" VERBATIM)
    list(APPEND rendered ${ogg})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${rendered})
endblock()
