# Every recipe content/sound/a/b.sound is rendered to sound/a/b.wav; see content/sound/README.md.
find_program(SOX sox REQUIRED)

set(sound_tools ${PROJECT_SOURCE_DIR}/tools/sound)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${content_source}/sound ${content_source}/sound/*.sound)
foreach(recipe ${recipes})
    string(REGEX REPLACE "\\.sound$" "" name ${recipe})
    set(wav ${content_built}/sound/${name}.wav)
    add_custom_command(
        OUTPUT ${wav}
        DEPENDS ${content_source}/sound/${recipe} ${sound_tools}/render ${sound_tools}/score.awk
                ${sound_tools}/synth.awk ${sound_tools}/instruments.txt
        COMMAND ${sound_tools}/render ${content_source}/sound/${recipe} ${wav}
        COMMENT "Rendering sound ${name}"
        VERBATIM)
    list(APPEND content_files ${wav})
endforeach()
