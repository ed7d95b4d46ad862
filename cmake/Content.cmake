# Turns content/ into <build>/content, where the programs look for it.
set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_built ${PROJECT_BINARY_DIR}/content)
set(content_files "")

function(tolvan_ship from to)
    add_custom_command(OUTPUT ${to} DEPENDS ${from} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to} VERBATIM)
    set(content_files ${content_files} ${to} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/text/*.json)
foreach(text ${texts})
    tolvan_ship(${content_source}/${text} ${content_built}/${text})
endforeach()

foreach(font Andika-Regular.ttf Andika-Bold.ttf latinmodern-math.otf)
    find_file(font_${font} ${font} REQUIRED
              PATHS /usr/share/fonts/truetype/andika /usr/share/texmf/fonts/opentype/public/lm-math)
    tolvan_ship(${font_${font}} ${content_built}/fonts/${font})
endforeach()

include(cmake/Art.cmake)
include(cmake/Sound.cmake)

add_custom_target(content ALL DEPENDS ${content_files})
