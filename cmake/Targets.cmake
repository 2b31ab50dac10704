# brindel_glob_path(<variable> <path>): the path, made absolute from the current source folder, as a pattern of
# file(GLOB) that matches only itself. A folder's name may hold "[", which would otherwise open a set of characters.
function(brindel_glob_path variable path)
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    string(REGEX REPLACE "([][*?])" "[\\1]" path "${path}")
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()

# brindel_glob(<variable> <pattern>...): the files that match the patterns, which are relative to the current source
# folder and have their wildcards in the last part. With RECURSE first, folders below are searched too.
function(brindel_glob variable)
    set(mode GLOB)
    if(ARGV1 STREQUAL "RECURSE")
        set(mode GLOB_RECURSE)
        list(POP_FRONT ARGN)
    endif()
    set(patterns)
    foreach(pattern IN LISTS ARGN)
        cmake_path(GET pattern PARENT_PATH folder)
        cmake_path(GET pattern FILENAME name)
        brindel_glob_path(folder "${folder}")
        list(APPEND patterns "${folder}/${name}")
    endforeach()
    file(${mode} files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# brindel_sources(<variable> <folder>...): every .cpp below the folders, which are relative to the current source
# folder.
function(brindel_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    brindel_glob(sources RECURSE ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brindel_embed(<target> <namespace::function> <file>...): builds text files into the target and defines
# `std::string_view function(std::string_view fileName)`, which is empty for a name that is not among them.
function(brindel_embed target function)
    string(REPLACE "::" "_" stem "${function}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
    set(script "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DFUNCTION=${function}" "-DFILES=${ARGN}" -P "${script}"
        DEPENDS ${ARGN} "${script}"
        COMMENT "Embedding the files of ${function}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
