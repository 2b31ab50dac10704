# The embedded faces: the name in the content tree, the Debian package, its file below /usr/share/fonts, and the letters
# that a page's subset keeps ("page" for the game's scripts, "none" for a face that a page goes without).
set(BRINDEL_FONTS
    "bold|fonts-paratype|truetype/paratype/PTS75F.ttf|page"
    "semi-bold|fonts-open-sans|truetype/open-sans/OpenSans-Semibold.ttf|page"
    "bold-arabic|fonts-noto-core|truetype/noto/NotoSansArabic-Bold.ttf|page"
    # A page sets its semi-bold Arabic in the bold face, which it has anyway.
    "semi-bold-arabic|fonts-noto-core|truetype/noto/NotoSansArabic-Regular.ttf|none"
    # The level's digits and the page's title; browser/fonts.js names the same letters.
    "script|fonts-lobster|opentype/lobster/lobster.otf|20,2D,30-39,42,64-65,69,6C,6E,72"
    # A browser has its own.
    "emoji|fonts-noto-color-emoji|truetype/noto/NotoColorEmoji.ttf|none")

# brindel_fonts(<target> <folder> [SUBSET]): puts the faces into the folder, each with its licence. The target's
# property BRINDEL_FILES lists the files that it makes.
# SUBSET makes them for a page: WOFF2 of the letters that it keeps of each face. They go without their hinting
# programs, three quarters of a face's bytes, which browsers draw without but on small sizes on Windows.
function(brindel_fonts target folder)
    set(outputs)
    set(files)
    foreach(font IN LISTS BRINDEL_FONTS)
        string(REPLACE "|" ";" font "${font}")
        list(POP_FRONT font name package source letters)
        if(letters STREQUAL "page")
            set(letters 20-17F,400-45F,490-491,600-6FF,200B-2026,20AC,20BA,20BD,2116,2122,2212)
        endif()
        set(source "/usr/share/fonts/${source}")
        if(NOT "SUBSET" IN_LIST ARGN)
            cmake_path(GET source EXTENSION extension)
            set(output "${folder}/${name}${extension}")
            set(make "${CMAKE_COMMAND}" -E copy "${source}" "${output}")
        elseif(letters STREQUAL "none")
            continue()
        else()
            # A changed font may not bear its original name, so only the copyright and licence entries stay.
            set(output "${folder}/${name}.woff2")
            set(make /usr/bin/python3 -m fontTools.subset "${source}" "--output-file=${output}" --flavor=woff2
                --unicodes=${letters}
                --name-IDs=0,13,14 --drop-tables+=FFTM,meta --no-hinting)
        endif()
        add_custom_command(
            OUTPUT "${output}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND ${make}
            COMMAND "${CMAKE_COMMAND}" -E copy "/usr/share/doc/${package}/copyright" "${folder}/${name}.licence.txt"
            DEPENDS "${source}"
            COMMENT "Preparing the font ${name}"
            VERBATIM)
        list(APPEND outputs "${output}")
        list(APPEND files "${output}" "${folder}/${name}.licence.txt")
    endforeach()
    add_custom_target(${target} DEPENDS ${outputs})
    set_target_properties(${target} PROPERTIES BRINDEL_FILES "${files}")
endfunction()
