# Every drawing is rendered at its own size (one pixel a canvas unit) and at half of it, for small
# windows. A drawing with style sheets beside it (hill.svg, hill.dusk.css) is rendered once for each
# sheet instead (hill.dusk.png). A sheet named all.<class>.css serves every drawing of its folder that
# has an element of that class, and base.<name>.css is read before its folder's sheets of that name.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(tolvan_render drawing sprite)
    set(full ${content_built}/art/${sprite}.png)
    set(half ${content_built}/art/${sprite}.half.png)
    if(ARGN)
        # The renderer takes only one sheet.
        string(MAKE_C_IDENTIFIER ${sprite} flat_name)
        set(joined ${PROJECT_BINARY_DIR}/CMakeFiles/${flat_name}.css)
        set(join COMMAND ${CMAKE_COMMAND} -E cat ${ARGN} > ${joined})
        set(style --stylesheet ${joined})
    endif()
    add_custom_command(
        OUTPUT ${full} ${half}
        DEPENDS ${drawing} ${ARGN}
        ${join}
        COMMAND ${RSVG_CONVERT} ${style} --output ${full} ${drawing}
        COMMAND ${RSVG_CONVERT} ${style} --zoom 0.5 --output ${half} ${drawing}
        COMMENT "Drawing ${sprite}"
        VERBATIM)
    set(content_files ${content_files} ${full} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${content_source}/art ${content_source}/art/*.svg)
file(GLOB_RECURSE all_sheets CONFIGURE_DEPENDS RELATIVE ${content_source}/art ${content_source}/art/*.css)
set(folder_sheets ${all_sheets})
list(FILTER folder_sheets INCLUDE REGEX "/all\\.[^./]+\\.css$")

function(tolvan_add_folder_sheets drawing)
    cmake_path(GET drawing PARENT_PATH folder)
    list(FILTER folder_sheets INCLUDE REGEX "^${folder}/all\\.")
    foreach(sheet ${folder_sheets})
        string(REGEX REPLACE ".*\\.([^.]+)\\.css$" "\\1" class ${sheet})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content_source}/art/${drawing})
        file(STRINGS ${content_source}/art/${drawing} uses REGEX "class=\"${class}\"")
        if(uses)
            set(sheets ${sheets} ${sheet})
        endif()
    endforeach()
    set(sheets ${sheets} PARENT_SCOPE)
endfunction()

foreach(drawing ${drawings})
    string(REGEX REPLACE "\\.svg$" "" name ${drawing})
    set(sheets ${all_sheets})
    list(FILTER sheets INCLUDE REGEX "^${name}\\.[^./]+\\.css$")
    tolvan_add_folder_sheets(${drawing})
    if(NOT sheets)
        tolvan_render(${content_source}/art/${drawing} ${name})
    endif()
    foreach(sheet ${sheets})
        string(REGEX REPLACE ".*\\.([^.]+)\\.css$" "\\1" variant ${sheet})
        cmake_path(REPLACE_FILENAME sheet base.${variant}.css OUTPUT_VARIABLE base)
        if(base IN_LIST all_sheets)
            list(PREPEND sheet ${base})
        endif()
        list(TRANSFORM sheet PREPEND ${content_source}/art/)
        tolvan_render(${content_source}/art/${drawing} ${name}.${variant} ${sheet})
    endforeach()
endforeach()
